// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The command line's own part of a command: UTF-8 or raw bytes in and out around the core's
// command stream, pieces cut anywhere, and the failures of text input. The expectation takes the
// window's road to codes and back (UTF-16 through the character set) and runs the core's command
// once over the whole text, so it shares nothing of the command line's decoding.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ciphers/charset/windows1252.h"
#include "ciphers/command/command_stream.h"
#include "ciphers/hex/spaced_hex.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4_commands.h"
#include "cli/transcoder.h"
#include "tests/support/unicode.h"

namespace vantrel {
namespace {

using testing::Chop;

constexpr int kRounds = 150;
constexpr std::string_view kKeyword = "Secret keyword";

struct Expected {
  bool fails = false;
  std::string output;
  std::vector<BadHexPair> badPairs;
};

Expected WholeText(cli::Command command, std::string_view input, bool raw) {
  const Command model = *cli::ModelOf(command);
  if (!raw) {
    const charset::Encoded encoded = charset::FromUtf16(testing::Utf8ToUtf16(input));
    if (const CodeTable* map = MakeStream(model, kKeyword)->CodeMap()) {
      // Characters the set cannot hold pass through, as in the window.
      return {
          false, testing::Utf16ToUtf8(charset::MapUtf16(testing::Utf8ToUtf16(input), *map)), {}};
    }
    if (InfoOf(model).outside == OutsideCharacter::kRefuse && !encoded.outside.empty()) {
      return {true, {}, {}};
    }
    CommandResult result = RunCommand(model, encoded.codes, kKeyword);
    return {false, testing::Utf16ToUtf8(charset::ToUtf16(*result.output)),
            std::move(result.ending.badPairs)};
  }
  CommandResult result = RunCommand(model, input, kKeyword);
  return {false, *result.output, std::move(result.ending.badPairs)};
}

std::string RandomInputFor(cli::Command command, bool raw, std::mt19937& rng) {
  if (command == cli::Command::kRC4Decipher) {
    // Mostly well-formed cipher text, with the odd loose form.
    std::string hex = SpacedHex(testing::RandomBytes(rng, rng() % 100));
    return rng() % 2 ? hex + testing::RandomHexish(rng, rng() % 4) : hex;
  }
  if (raw) return testing::RandomBytes(rng, rng() % 400);
  return testing::RandomUtf8(rng, rng() % 300);
}

TEST(Transcoder, PiecesOfBytesGiveWhatTheCommandGivesTheWholeText) {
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
        const Expected expected = WholeText(command, input, raw);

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

TEST(Transcoder, AShortKeywordIsKnownBeforeAnyInput) {
  struct Case {
    const char* reason;
    cli::Command command;
    std::string_view keyword;
    bool tooShort;
  };
  const Case cases[] = {
      {"four distinct letters", cli::Command::kEncipher, "abcdabcd", true},
      {"five distinct letters", cli::Command::kDecipher, "abcde", false},
      {"RC4 counts repetitions and digits", cli::Command::kRC4Encipher, "aa11b", false},
      {"RC4 Decipher still refuses four", cli::Command::kRC4Decipher, "ab-1.", true},
      {"rot13 reads no keyword", cli::Command::kRot13, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto made = cli::MakeTranscoder(c.command, c.keyword, false);
    EXPECT_EQ(std::holds_alternative<cli::KeywordTooShort>(made), c.tooShort);
  }
}

TEST(Transcoder, TextInputFailuresNameTheByte) {
  struct Case {
    const char* reason;
    cli::Command command;
    std::string input;
    std::string output;  // written before the failure
    std::string message;
  };
  const std::string before = "Plain text, caf\xC3\xA9 \xE2\x82\xAC 5";  // é and € have codes
  const std::string cipher = *RC4Encipher(charset::FromUtf8(before)->codes, kKeyword);
  const Case cases[] = {
      {"a stray continuation byte", cli::Command::kEncipher, "abc\x80", *Encipher("abc", kKeyword),
       "the input is not valid UTF-8 (at byte 3); --raw takes every byte as a character code"},
      {"a sequence cut by the end of the input", cli::Command::kRot13, "ab\xE2\x82", "NO",
       "the input is not valid UTF-8 (at byte 2); --raw takes every byte as a character code"},
      {"RC4 Encipher stops just before a character it cannot encipher", cli::Command::kRC4Encipher,
       before + "\xCE\xA9 more", cipher,
       "RC4 Encipher takes only windows-1252 characters, and the input holds \"\xCE\xA9\" "
       "(U+03A9) at byte 23; the output stops before it (use --raw for binary data)"},
      {"a character that cannot be seen is quoted too, its number beside it",
       cli::Command::kRC4Encipher, "a\xE2\x80\x8B", *RC4Encipher("a", kKeyword),
       "RC4 Encipher takes only windows-1252 characters, and the input holds \"\xE2\x80\x8B\" "
       "(U+200B) at byte 1; the output stops before it (use --raw for binary data)"},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      std::mt19937 rng(testing::BaseSeed() + round);
      SCOPED_TRACE(std::string(c.reason) + ", seed " + std::to_string(testing::BaseSeed() + round));
      auto made = cli::MakeTranscoder(c.command, kKeyword, false);
      auto& transcoder = *std::get<std::unique_ptr<cli::Transcoder>>(made);
      std::string out;
      std::optional<cli::Failure> failure;
      for (auto piece : Chop(c.input, rng, 1 + round % 9)) {
        if ((failure = transcoder.Feed(piece, out))) break;
      }
      std::vector<BadHexPair> badPairs;
      if (!failure) failure = transcoder.Finish(out, badPairs);
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->message, c.message);
      EXPECT_EQ(out, c.output);
    }
  }
}

}  // namespace
}  // namespace vantrel
