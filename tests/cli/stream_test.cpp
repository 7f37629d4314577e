// Streamed equals whole: every piece of state that must carry from one piece to the next (a split
// UTF-8 sequence, the RC4 state, the count of the group of five, a pending hex digit and the rule
// about the last character) is cut at random places and the result compared with the whole-text
// functions.
#include <gtest/gtest.h>

#include <functional>

#include "ciphers/charset/utf8_stream.h"
#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/hex_string.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/kelvaro_encryption.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rot13/rot13.h"
#include "cli/transcoder.h"
#include "unicode.h"

namespace vantrel {
namespace {

using testing::Chop;
using Pieces = std::vector<std::string_view>;

constexpr int kRounds = 150;

// A result that folds in everything a stream reports, so one comparison covers it all.
std::string Describe(const std::string& output, const std::vector<BadHexPair>& badPairs) {
  std::string d = output;
  for (const auto& pair : badPairs) d.append("|").append(pair.Message());
  return d;
}

struct CoreCase {
  const char* name;
  std::function<std::string(std::mt19937&)> input;
  std::function<std::string(std::string_view)> whole;
  std::function<std::string(const Pieces&)> streamed;
};

const KeywordAlphabet& Alphabet() {
  static const KeywordAlphabet alphabet = *Setup("keyword");
  return alphabet;
}

std::string DecodedOrInvalid(charset::Utf8Status status, const std::string& codes,
                             const std::vector<char32_t>& outside) {
  if (status != charset::Utf8Status::kOk) return "invalid";
  std::string d = codes + "|";
  for (char32_t c : outside) d += std::to_string(c) + ",";
  return d;
}

// UTF-8 with now and then a stray byte, so that both outcomes of decoding are met.
std::string MaybeBrokenUtf8(std::mt19937& rng) {
  std::string text = testing::RandomUtf8(rng, 200);
  if (rng() % 3 == 0) {
    static constexpr char kBad[] = {'\x80', '\xC0', '\xE2', '\xF8', '\xED'};
    text.insert(rng() % (text.size() + 1), 1, kBad[rng() % 5]);
  }
  return text;
}

const std::vector<CoreCase>& CoreCases() {
  static const std::vector<CoreCase> cases = {
      {"Utf8Decoder: split sequences, outside characters listed once, bad bytes", MaybeBrokenUtf8,
       [](std::string_view text) {
         const auto e = charset::FromUtf8(text);
         return e ? DecodedOrInvalid(charset::Utf8Status::kOk, e->codes, e->outside) : "invalid";
       },
       [](const Pieces& pieces) {
         charset::Utf8Decoder decoder;
         std::string codes;
         std::vector<char32_t> outside;
         auto status = charset::Utf8Status::kOk;
         for (auto p : pieces) {
           if (status == charset::Utf8Status::kOk) status = decoder.Feed(p, codes, &outside);
         }
         if (status == charset::Utf8Status::kOk) status = decoder.Finish();
         return DecodedOrInvalid(status, codes, outside);
       }},
      {"Utf8Decoder::Decode: ASCII pieces passed through uncopied", MaybeBrokenUtf8,
       [](std::string_view text) {
         const auto e = charset::FromUtf8(text);
         return e ? e->codes : "invalid";
       },
       [](const Pieces& pieces) {
         charset::Utf8Decoder decoder;
         std::string codes, buffer;
         for (auto p : pieces) {
           const auto piece = decoder.Decode(p, buffer);
           codes += piece.codes;
           if (piece.status != charset::Utf8Status::kOk) return std::string("invalid");
         }
         return decoder.Finish() == charset::Utf8Status::kOk ? codes : "invalid";
       }},
      {"Utf8Mapper: ROT13 as the window's MapUtf16 does it",
       [](std::mt19937& rng) { return testing::RandomUtf8(rng, 200); },
       [](std::string_view text) {
         return testing::Utf16ToUtf8(charset::MapUtf16(testing::Utf8ToUtf16(text), Rot13Table()));
       },
       [](const Pieces& pieces) {
         charset::Utf8Mapper mapper(Rot13Table());
         std::string out;
         for (auto p : pieces) EXPECT_EQ(mapper.Feed(p, out), charset::Utf8Status::kOk);
         EXPECT_EQ(mapper.Finish(), charset::Utf8Status::kOk);
         return out;
       }},
      {"ToUtf8 against the UTF-16 form of every code",
       [](std::mt19937& rng) { return testing::RandomBytes(rng, 300); },
       [](std::string_view codes) { return testing::Utf16ToUtf8(charset::ToUtf16(codes)); },
       [](const Pieces& pieces) {
         std::string out;
         for (auto p : pieces) charset::ToUtf8(p, out);
         return out;
       }},
      {"HexPairScanner: pending digit and last-character rule across pieces",
       [](std::mt19937& rng) { return testing::RandomHexish(rng, 1 + rng() % 60); },
       [](std::string_view text) {
         const ScannedHex s = ScanHexPairs(text);
         return Describe(s.decoded, s.badPairs);
       },
       [](const Pieces& pieces) {
         HexPairScanner scanner;
         std::string out;
         std::vector<BadHexPair> bad;
         for (auto p : pieces) scanner.Feed(p, out);
         scanner.Finish(out, bad);
         return Describe(out, bad);
       }},
      {"RC4Keystream: the state carries on",
       [](std::mt19937& rng) { return testing::RandomBytes(rng, 500); },
       [](std::string_view text) { return RC4Transform(text, "Key42"); },
       [](const Pieces& pieces) {
         RC4Keystream keystream("Key42");
         std::string out;
         for (auto p : pieces) keystream.Transform(p, out);
         return out;
       }},
      {"KeywordEncipherStream: the group of five carries on",
       [](std::mt19937& rng) { return testing::RandomBytes(rng, 300); },
       [](std::string_view text) { return Encipher(text, Alphabet()); },
       [](const Pieces& pieces) {
         KeywordEncipherStream stream(Alphabet());
         std::string out;
         for (auto p : pieces) stream.Feed(p, out);
         return out;
       }},
      {"HexString: pieces render as the whole",
       [](std::mt19937& rng) { return testing::RandomBytes(rng, 300); },
       [](std::string_view text) { return HexString(text); },
       [](const Pieces& pieces) {
         std::string out;
         for (auto p : pieces) HexString(p, out);
         return out;
       }},
  };
  return cases;
}

TEST(StreamedEqualsWhole, CoreStreamsOnRandomPieces) {
  for (const CoreCase& c : CoreCases()) {
    for (int round = 0; round < kRounds; ++round) {
      const std::uint32_t seed = testing::BaseSeed() + round;
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed) +
                   " (set VANTREL_TEST_SEED to replay)");
      std::mt19937 rng(seed);
      const std::string input = c.input(rng);
      const std::string whole = c.whole(input);
      // Pieces of one byte or none split every sequence; longer ones split some.
      ASSERT_EQ(c.streamed(Chop(input, rng, 1 + round % 7)), whole);
      ASSERT_EQ(c.streamed(Chop(input, rng, 64)), whole);
    }
  }
}

// The command line's pipelines against the window's way: UTF-16 text to codes, the whole-text
// command, codes back to text.
struct Expected {
  bool fails = false;
  std::string output;
  std::vector<BadHexPair> badPairs;
};

constexpr std::string_view kKeyword = "Secret keyword";

Expected WindowWay(cli::Command command, std::string_view input, bool raw) {
  std::string codes(input);
  std::vector<char32_t> outside;
  if (!raw) {
    auto encoded = charset::FromUtf16(testing::Utf8ToUtf16(input));
    codes = encoded.codes;
    outside = encoded.outside;
  }
  auto text = [&](const std::string& out) {
    return raw ? out : testing::Utf16ToUtf8(charset::ToUtf16(out));
  };
  switch (command) {
    case cli::Command::kEncipher:
      return {false, *Encipher(codes, kKeyword), {}};
    case cli::Command::kDecipher:
      return {false, *Decipher(codes, kKeyword), {}};
    case cli::Command::kRot13:
      if (raw) return {false, ROT13(codes), {}};
      return {false,
              testing::Utf16ToUtf8(charset::MapUtf16(testing::Utf8ToUtf16(input), Rot13Table())),
              {}};
    case cli::Command::kRC4Encipher:
      if (!outside.empty()) return {true, {}, {}};
      return {false, *RC4Encipher(codes, kKeyword), {}};
    case cli::Command::kRC4Decipher: {
      const RC4Deciphered d = RC4Decipher(codes, kKeyword);
      return {false, text(*d.output), d.badPairs};
    }
    case cli::Command::kAlphabet:  // not streams
    case cli::Command::kSolveKeyword:
    case cli::Command::kSolveRC4:
      break;
  }
  return {};
}

std::string RandomInputFor(cli::Command command, bool raw, std::mt19937& rng) {
  if (command == cli::Command::kRC4Decipher) {
    // Mostly well-formed cipher text, with the odd loose form.
    std::string hex = HexString(testing::RandomBytes(rng, rng() % 100));
    return rng() % 2 ? hex + testing::RandomHexish(rng, rng() % 4) : hex;
  }
  if (raw) return testing::RandomBytes(rng, rng() % 400);
  return testing::RandomUtf8(rng, rng() % 300);
}

TEST(StreamedEqualsWhole, CommandLinePipelinesMatchTheWindowsWay) {
  const cli::Command commands[] = {cli::Command::kEncipher, cli::Command::kDecipher,
                                   cli::Command::kRot13, cli::Command::kRC4Encipher,
                                   cli::Command::kRC4Decipher};
  for (const cli::Command command : commands) {
    for (const bool raw : {false, true}) {
      for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t seed = testing::BaseSeed() + round;
        SCOPED_TRACE(std::string(cli::NameOf(command)) + (raw ? " --raw" : "") + ", seed " +
                     std::to_string(seed));
        std::mt19937 rng(seed);
        const std::string input = RandomInputFor(command, raw, rng);
        const Expected expected = WindowWay(command, input, raw);

        auto made = cli::MakeTranscoder(command, kKeyword, raw);
        auto& transcoder = *std::get<std::unique_ptr<cli::Transcoder>>(made);
        std::string out;
        std::vector<BadHexPair> badPairs;
        bool failed = false;
        for (auto piece : Chop(input, rng, 1 + rng() % 40)) {
          if (transcoder.Feed(piece, out)) {
            failed = true;
            break;
          }
        }
        if (!failed) failed = transcoder.Finish(out, badPairs).has_value();
        ASSERT_EQ(failed, expected.fails);
        if (!failed) {
          ASSERT_EQ(out, expected.output);
          ASSERT_EQ(badPairs, expected.badPairs);
        }
      }
    }
  }
}

// From a pipe, RC4 Encipher stops just before the first character it cannot encipher: what it
// wrote is the cipher text of exactly the text before it, however the input was cut.
TEST(StreamedEqualsWhole, RC4EncipherStopsJustBeforeAnOutsideCharacter) {
  const std::string before = "Plain text, caf\xC3\xA9 \xE2\x82\xAC 5";  // é and € have codes
  const std::string input = before + "\xCE\xA9 more";                   // Ω has none
  const std::string expected = *RC4Encipher(charset::FromUtf8(before)->codes, kKeyword);
  for (int round = 0; round < 40; ++round) {
    std::mt19937 rng(testing::BaseSeed() + round);
    SCOPED_TRACE("seed " + std::to_string(testing::BaseSeed() + round));
    auto made = cli::MakeTranscoder(cli::Command::kRC4Encipher, kKeyword, false);
    auto& transcoder = *std::get<std::unique_ptr<cli::Transcoder>>(made);
    std::string out;
    std::optional<cli::Failure> failure;
    for (auto piece : Chop(input, rng, 1 + round % 9)) {
      if ((failure = transcoder.Feed(piece, out))) break;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->message.find("U+03A9"), std::string::npos) << failure->message;
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
}  // namespace vantrel
