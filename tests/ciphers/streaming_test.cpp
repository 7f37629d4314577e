// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Streamed equals whole: every piece of state that must carry from one piece to the next (a split
// UTF-8 sequence, the RC4 state, the count of the group of five, a pending hex digit and the rule
// about the last character) is cut at random places and the result compared with the whole-text
// functions.
#include <gtest/gtest.h>

#include <functional>

#include "ciphers/charset/utf8_stream.h"
#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/spaced_hex.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rot13/rot13.h"
#include "tests/support/unicode.h"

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
  static const KeywordAlphabet alphabet = *MakeKeywordAlphabet("keyword");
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
      {"SpacedHex: pieces render as the whole",
       [](std::mt19937& rng) { return testing::RandomBytes(rng, 300); },
       [](std::string_view text) { return SpacedHex(text); },
       [](const Pieces& pieces) {
         std::string out;
         for (auto p : pieces) SpacedHex(p, out);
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

}  // namespace
}  // namespace vantrel
