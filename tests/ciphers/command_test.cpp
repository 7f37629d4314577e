// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The command model: what each command writes and tells the user, the keyword verdicts by each
// command's rule, the order of the messages, and pieces cut anywhere against the text in one go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ciphers/command/command_stream.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/rc4/kelvaro_encryption.h"

namespace vantrel {
namespace {

constexpr Command kAll[] = {Command::kEncipher, Command::kDecipher, Command::kRot13,
                            Command::kRC4Encipher, Command::kRC4Decipher};

const std::string kWarning = "Keyword must have at least 5 unique letters.";

std::string Codes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// What a run gave, folded into one value so that a single comparison covers all of it.
struct Seen {
  std::optional<std::string> output;  // nothing when the keyword was rejected
  std::vector<Notice> notices;
  KeywordVerdict verdict;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& run) {
  os << (run.output ? "\"" + *run.output + "\"" : std::string("no output"));
  for (const Notice& notice : run.notices) os << " | " << notice.text;
  return os << " | verdict " << static_cast<int>(run.verdict);
}

Seen Whole(Command command, std::string_view text, std::string_view keyword) {
  CommandResult result = RunCommand(command, text, keyword);
  return {std::move(result.output), result.ending.Notices(), result.ending.verdict};
}

// A rejected keyword must leave the output untouched after every piece, not only at the end.
Seen Streamed(Command command, const std::vector<std::string_view>& pieces,
              std::string_view keyword) {
  const auto stream = MakeStream(command, keyword);
  const KeywordVerdict before = stream->Verdict();
  std::string out;
  for (std::string_view piece : pieces) {
    stream->Feed(piece, out);
    if (before == KeywordVerdict::kTooShort) {
      EXPECT_EQ(out, "") << "written with a short keyword";
    }
  }
  const Ending ending = stream->Finish(out);
  EXPECT_EQ(ending.verdict, before) << "the verdict changed while the text was read";
  Seen run{std::nullopt, ending.Notices(), ending.verdict};
  if (ending.verdict == KeywordVerdict::kTooShort) {
    EXPECT_EQ(out, "") << "written with a short keyword";
  } else {
    run.output = out;
  }
  return run;
}

Notice Bad(std::string pair) {
  return {Notice::Kind::kBadHexPair, "Error in Hex string! (" + pair + ")"};
}
const Notice kShort{Notice::Kind::kKeywordTooShort, kWarning};

TEST(CommandModel, WholeTextResults) {
  // Expected values from outside the core: the ZEBRA alphabet ZCINTYEDJOUBFKPVRGLQWAHMSX worked by
  // hand, and RC4 under the 40-bit keys "Secre" and "Zebra" from `openssl enc -rc4-40`.
  // RC4 "Zebra" enciphers "O" and code 0 as 3A CE; a bad pair decodes to code 0, and so the
  // keystream's second byte, CE, comes out in its place.
  const struct {
    Command command;
    std::string text;
    std::string keyword;
    std::optional<std::string> output;
    std::vector<Notice> notices;
    const char* why;
  } rows[] = {
      {Command::kEncipher, "he llo wo", "ZEBRA", "DTBBP HP", {}, "groups of five, capitals"},
      {Command::kDecipher, " dt bbp ", "zebra", " HE LLO ", {}, "blanks kept, keyword folded"},
      {Command::kRot13, "abc Mz!", "", "NOP ZM!", {}, "no keyword, upper-cased"},
      {Command::kRC4Encipher,
       "Attack at dawn",
       "S-e-c-r-e-t",
       "14 24 6F 1C CF E5 57 13 C9 22 02 F6 D3 1F ",
       {},
       "the key is the first five accepted"},
      {Command::kRC4Encipher, "", "Secret", "", {}, "an empty text gives an empty output"},
      {Command::kRC4Decipher, "3A CE ", "Zebras", Codes({'O', 0}), {}, "the cipher text back"},
      {Command::kRC4Decipher,
       "3A 4 ",
       "Zebra",
       Codes({'O', 0xCE}),
       {Bad("4 ")},
       "a digit alone before a last blank is a bad pair, deciphered as code 0"},
      {Command::kRC4Decipher,
       "3A 4",
       "Zebra",
       "O",
       {},
       "a lone last digit is dropped without a message"},
      {Command::kEncipher, "HELLO", "abcd", std::nullopt, {kShort}, "four letters"},
      {Command::kDecipher, "HELLO", "aaaaa", std::nullopt, {kShort}, "one distinct letter"},
      {Command::kRC4Encipher,
       "4G",
       "a b c",
       std::nullopt,
       {kShort},
       "the key comes first: the text is not looked at"},
      {Command::kRC4Decipher,
       "4F 4G",
       "abc",
       std::nullopt,
       {Bad("4G"), kShort},
       "the whole text is scanned before the key is taken"},
  };
  for (const auto& row : rows) {
    const Seen run = Whole(row.command, row.text, row.keyword);
    EXPECT_EQ(run.output, row.output) << row.why;
    EXPECT_EQ(run.notices, row.notices) << row.why;
  }
}

TEST(CommandModel, KeywordVerdictsFollowEachCommandsRule) {
  using enum KeywordVerdict;
  const struct {
    std::string keyword;
    KeywordVerdict letters;  // the letter ciphers' rule
    KeywordVerdict rc4;      // the RC4 rule
    const char* why;
  } rows[] = {
      {"", kTooShort, kTooShort, "empty"},
      {"ZEBRA", kAccepted, kAccepted, "five distinct letters"},
      {"zzzzz", kTooShort, kAccepted, "RC4 counts repetitions"},
      {"AaBbC", kTooShort, kAccepted, "the letter rule folds case, RC4 does not"},
      {"12345", kTooShort, kAccepted, "digits are RC4 key characters only"},
      {"a.b-c d!", kTooShort, kTooShort, "four of each among punctuation"},
      {"\xC0\xC9\xD6"
       "abcd",
       kTooShort, kTooShort, "accented letters count for neither"},
      {"Enter a keyword containing at least 5 unique letters.", kAccepted, kAccepted,
       "the start-up prompt works for both"},
  };
  for (const auto& row : rows) {
    for (Command command : kAll) {
      const KeywordRule rule = InfoOf(command).keyword;
      const KeywordVerdict expected = rule == KeywordRule::kNone              ? kNotNeeded
                                      : rule == KeywordRule::kDistinctLetters ? row.letters
                                                                              : row.rc4;
      const std::string name(InfoOf(command).name);
      EXPECT_EQ(MakeStream(command, row.keyword)->Verdict(), expected) << name << ": " << row.why;
      const Seen run = Whole(command, "4F 4 ", row.keyword);
      EXPECT_EQ(run.output.has_value(), expected != kTooShort) << name << ": " << row.why;
      const bool warned = !run.notices.empty() && run.notices.back() == kShort;
      EXPECT_EQ(warned, expected == kTooShort) << name << ": " << row.why;
    }
  }
}

TEST(CommandModel, PiecesCutAtTheBoundariesThatCarryState) {
  // Each row cuts the text where a stream has to remember something from one piece to the next.
  const struct {
    Command command;
    std::vector<std::string_view> pieces;
    std::string keyword;
    const char* why;
  } rows[] = {
      {Command::kEncipher, {"HE", "LLOH", "E"}, "ZEBRA", "the count of the group of five"},
      {Command::kEncipher, {"HELLO", "", "W"}, "ZEBRA", "a group ends at the end of a piece"},
      {Command::kRC4Encipher, {"Attack", " at", " dawn"}, "Secre", "the keystream"},
      {Command::kRC4Decipher, {"3", "A CE "}, "Zebra", "a pair split between its digits"},
      {Command::kRC4Decipher, {"3A 4", " "}, "Zebra", "the last blank, after a lone digit"},
      {Command::kRC4Decipher, {"3A 4", ""}, "Zebra", "a lone last digit, then an empty piece"},
      {Command::kRC4Decipher, {"3A 4", "f"}, "Zebra", "a lower-case last digit in its own piece"},
      {Command::kRC4Decipher, {"4", " ", " ", "G"}, "Zebra", "blanks, then a bad last character"},
      {Command::kRC4Decipher, {"4G", "1"}, "Zebra", "a bad character that does not end the text"},
      {Command::kRC4Decipher, {"4F 4", " "}, "abc", "a short keyword: the pair is still reported"},
  };
  for (const auto& row : rows) {
    std::string whole;
    for (std::string_view piece : row.pieces) whole += piece;
    EXPECT_EQ(Streamed(row.command, row.pieces, row.keyword),
              Whole(row.command, whole, row.keyword))
        << row.why;
  }
  // Two rows with their results spelled out, so that a fault shared by both forms shows as well.
  EXPECT_EQ(Streamed(Command::kEncipher, {"HE", "LLOH", "E"}, "ZEBRA").output, "DTBBP DT");
  EXPECT_EQ(Streamed(Command::kRC4Decipher, {"4", " ", " ", "G"}, "abc").notices,
            (std::vector<Notice>{Bad("4G"), kShort}));
}

// Texts that reach every path: any code, and spaced hexadecimal with loose forms and the endings
// that decide a pending digit.
std::string RandomText(std::mt19937& rng) {
  std::string text;
  const std::size_t size = rng() % 4 == 0 ? rng() % 60000 : rng() % 300;
  if (rng() % 2) {
    for (std::size_t n = 0; n < size; ++n) text += static_cast<char>(rng());
    return text;
  }
  static constexpr std::string_view kHexish = "0123456789ABCDEF0123456789ABCDEF  af&Hxg-\n";
  static constexpr std::string_view kEndings[] = {"", " ", "4", "4 ", "4  ", "4f", "4G", "4 G"};
  for (std::size_t n = 0; n < size; ++n) text += kHexish[rng() % kHexish.size()];
  return text + std::string(kEndings[rng() % std::size(kEndings)]);
}

std::vector<std::string_view> RandomPieces(std::string_view text, std::mt19937& rng) {
  std::vector<std::string_view> pieces;
  const std::size_t cap = rng() % 2 ? 8 : 20000;  // every boundary is met, or only a few
  const std::size_t longest = 1 + rng() % cap;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = std::min<std::size_t>(rng() % (longest + 1), text.size() - at);
    pieces.push_back(text.substr(at, size));  // empty pieces too
    at += size;
  }
  return pieces;
}

TEST(CommandModel, PiecesCutAnywhereGiveTheTextInOneGo) {
  const char* replay = std::getenv("VANTREL_TEST_SEED");
  const std::uint32_t base = replay ? std::strtoul(replay, nullptr, 10) : std::random_device{}();
  const std::string keywords[] = {"Secret keyword", "abc"};  // accepted by every rule; by none
  for (int round = 0; round < 60; ++round) {
    const std::uint32_t seed = base + round;
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set VANTREL_TEST_SEED to replay)");
    std::mt19937 rng(seed);
    const std::string text = RandomText(rng);
    const std::vector<std::string_view> pieces = RandomPieces(text, rng);
    for (Command command : kAll) {
      for (const std::string& keyword : keywords) {
        ASSERT_EQ(Streamed(command, pieces, keyword), Whole(command, text, keyword))
            << InfoOf(command).name << " with \"" << keyword << "\" in " << pieces.size()
            << " pieces";
      }
    }
  }
}

TEST(CommandModel, RC4StreamsUndoEachOtherInPieces) {
  std::mt19937 rng(12);
  std::string text;
  for (int n = 0; n < 70000; ++n) text += static_cast<char>(rng());
  const auto encipher = MakeStream(Command::kRC4Encipher, "Pieces");
  std::string hex;
  encipher->Feed(text, hex);  // one piece: many of the blocks it is enciphered in
  EXPECT_TRUE(encipher->Finish(hex).badPairs.empty());
  EXPECT_EQ(hex, HexString(RC4Transform(text, "Piece")));
  const Seen back = Streamed(Command::kRC4Decipher, RandomPieces(hex, rng), "Pieces");
  EXPECT_EQ(back.output, text);
  EXPECT_TRUE(back.notices.empty());
}

TEST(CommandModel, ACodeMapIsWhatTheStreamWritesForEachCode) {
  // The front ends apply the map to their own text instead of feeding the stream.
  for (Command command : kAll) {
    const auto stream = MakeStream(command, "Secret keyword");
    const CodeTable* map = stream->CodeMap();
    const std::string name(InfoOf(command).name);
    EXPECT_EQ(map != nullptr, InfoOf(command).outside == OutsideCharacter::kPassThrough) << name;
    if (!map) continue;
    std::string all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    std::string out;
    stream->Feed(all, out);
    ASSERT_EQ(out.size(), all.size()) << name;
    for (int code = 0; code < 256; ++code) {
      EXPECT_EQ(static_cast<unsigned char>(out[code]), (*map)[code]) << name << ", code " << code;
    }
  }
}

TEST(CommandModel, CommandsByName) {
  const struct {
    std::string_view name;
    std::optional<Command> command;
    const char* why;
  } rows[] = {
      {"encipher", Command::kEncipher, "the letter cipher"},
      {"rot13", Command::kRot13, "no keyword"},
      {"rc4-decipher", Command::kRC4Decipher, "a hyphenated name"},
      {"RC4-Decipher", std::nullopt, "names are matched exactly"},
      {"alphabet", std::nullopt, "the command line's own report is no cipher command"},
  };
  for (const auto& row : rows) EXPECT_EQ(CommandNamed(row.name), row.command) << row.why;
}

}  // namespace
}  // namespace vantrel
