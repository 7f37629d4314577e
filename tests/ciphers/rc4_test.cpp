// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ciphers/hex/spaced_hex.h"
#include "ciphers/rc4/rc4.h"
#include "ciphers/rc4/rc4_commands.h"
#include "ciphers/rc4/rc4_key.h"

namespace vantrel {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t n = 0; n + 1 < hex.size(); n += 2) {
    out += static_cast<char>(std::stoi(std::string(hex.substr(n, 2)), nullptr, 16));
  }
  return out;
}

TEST(RC4Transform, MatchesPublishedVectors) {
  const struct {
    std::string key;
    std::string plain;
    std::string cipherHex;
    const char* source;
  } rows[] = {
      {Bytes({1, 2, 3, 4, 5}), std::string(32, '\0'),
       "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919",
       "RFC 6229, 40-bit key, keystream at offsets 0 and 16"},
      {Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), std::string(32, '\0'),
       "9ac7cc9a609d1ef7b2932899cde41b975248c4959014126a6e8a84f11d1a9e1c",
       "RFC 6229, 128-bit key, keystream at offsets 0 and 16"},
      {"Key", "Plaintext", "bbf316e8d940af0ad3", "the widely published Key/Plaintext example"},
      {"Wiki", "pedia", "1021bf0420", "the widely published Wiki/pedia example"},
      {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5",
       "the widely published Secret/Attack at dawn example"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(RC4Transform(row.plain, row.key), FromHex(row.cipherHex)) << row.source;
  }
}

TEST(RC4Transform, IsItsOwnInverseOverEveryCode) {
  std::string text;
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 256; ++n) text += static_cast<char>(n);
  }
  const std::string once = RC4Transform(text, "Secre");
  EXPECT_EQ(once.size(), text.size());
  EXPECT_NE(once, text);
  EXPECT_EQ(RC4Transform(once, "Secre"), text);
  EXPECT_EQ(RC4Transform("", "Secre"), "");
}

TEST(RC4Transform, KeyRules) {
  // Long enough that a change to a few entries of the permutation shows in the keystream.
  const std::string text(4096, 'A');
  // A key repeats cyclically over the schedule, so a key written twice is the same key.
  EXPECT_EQ(RC4Transform(text, "abcde"), RC4Transform(text, "abcdeabcde"));
  EXPECT_NE(RC4Transform(text, "abcde"), RC4Transform(text, "ABCDE")) << "case makes other keys";
  std::string longKey(256, 'k');
  const std::string reference = RC4Transform(text, longKey);
  EXPECT_EQ(RC4Transform(text, longKey + "anything after the 256th code"), reference);
  longKey[255] = 'x';
  EXPECT_NE(RC4Transform(text, longKey), reference) << "the 256th code still counts";
  EXPECT_EQ(RC4Transform(text, ""), RC4Transform(text, std::string(1, '\0')))
      << "the empty key is defined as the one-byte key 0";
}

TEST(RC4Transform, KeystreamCarriesAcrossRandomPieces) {
  std::mt19937 random(20261222);
  std::string text(100000, '\0');
  for (char& c : text) c = static_cast<char>(random());
  const std::string whole = RC4Transform(text, "Pieces");
  for (int trial = 0; trial < 5; ++trial) {
    RC4Keystream stream("Pieces");
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t size = std::min<std::size_t>(random() % 700, text.size() - at);
      stream.Transform(std::string_view(text).substr(at, size), out);
      at += size;
    }
    EXPECT_EQ(out, whole) << "trial " << trial;
  }
}

TEST(PickRC4Key, TakesTheFirstFiveAsciiLettersOrDigits) {
  const struct {
    std::string keywordText;
    std::optional<std::string> key;
    const char* why;
  } rows[] = {
      {"", std::nullopt, "empty"},
      {" a.b-c d!? ", std::nullopt, "four accepted among punctuation"},
      {"a.b-c d!e", "abcde", "five accepted, spread out, joined in order"},
      {"zzzzz", "zzzzz", "repetitions count"},
      {"Secret123", "Secre", "only the first five"},
      {"\xE9\xC9\xFF"
       "ab12\xB5"
       "C",
       "ab12C", "codes above 127 are passed over"},
      {"Enter a keyword containing at least 5 unique letters.", "Enter",
       "the start-up prompt gives its first five letters"},
      {std::string("ab\0cd\x7F"
                   "e",
                   7),
       "abcde", "control characters are passed over"},
  };
  for (const auto& row : rows) EXPECT_EQ(PickRC4Key(row.keywordText), row.key) << row.why;
}

TEST(RC4Commands, EncipherThenDecipherGivesEveryCodeBack) {
  std::string text;
  for (int n = 0; n < 256; ++n) text += static_cast<char>(n);
  const auto hex = RC4Encipher(text, "my key: Secret!");
  ASSERT_TRUE(hex);
  EXPECT_EQ(hex->size(), 3 * text.size());
  EXPECT_EQ(*hex, SpacedHex(RC4Transform(text, "mykey")));
  const RC4Deciphered back = RC4Decipher(*hex, "m-y-k-e-y");
  EXPECT_TRUE(back.badPairs.empty());
  EXPECT_EQ(back.output, text);
}

TEST(RC4Commands, ShortKeywordGivesNoOutput) {
  EXPECT_FALSE(RC4Encipher("text", "abcd"));
  const RC4Deciphered result = RC4Decipher("4F 1A", "a b c");
  EXPECT_TRUE(result.badPairs.empty());
  EXPECT_FALSE(result.output);
}

TEST(RC4Commands, DecipherReportsBadPairsEvenWhenTheKeywordIsShort) {
  const RC4Deciphered shortKey = RC4Decipher("4F 4 ", "abc");
  ASSERT_EQ(shortKey.badPairs.size(), 1u);
  EXPECT_EQ(shortKey.badPairs[0].Message(), "Error in Hex string! (4 )");
  EXPECT_FALSE(shortKey.output);

  // A bad pair decodes as code 0, so the output is one longer than the complete pairs.
  const RC4Deciphered withKey = RC4Decipher("4F 4 ", "abcde");
  ASSERT_EQ(withKey.badPairs.size(), 1u);
  EXPECT_EQ(withKey.output, RC4Transform(std::string("O\0", 2), "abcde"));
}

}  // namespace
}  // namespace vantrel
