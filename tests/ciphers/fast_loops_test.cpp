// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The core's hot loops are written for speed (word stores, blocks, triples at a time). Here each is
// checked against a plain transcription of its algorithm, on random inputs whose lengths are not
// multiples of the block or word sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "ciphers/charset/windows1252.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/spaced_hex.h"
#include "ciphers/keyword/keyword_cipher.h"
#include "ciphers/rc4/rc4.h"
#include "ciphers/rot13/rot13.h"
#include "tests/support/hex_scan_reference.h"
#include "tests/support/unicode.h"

namespace vantrel {
namespace {

constexpr int kRounds = 200;

std::string PlainHexString(std::string_view x) {
  std::string out;
  for (unsigned char c : x) {
    char group[4];
    std::snprintf(group, sizeof group, "%02X ", c);
    out += group;
  }
  return out;
}

std::string PlainRC4(std::string_view text, std::string_view key) {
  int s[256];
  for (int n = 0; n < 256; ++n) s[n] = n;
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) % 256;
    std::swap(s[i], s[j]);
  }
  std::string out;
  for (int n = 0, i = 0, j = 0; n < static_cast<int>(text.size()); ++n) {
    i = (i + 1) % 256;
    j = (j + s[i]) % 256;
    std::swap(s[i], s[j]);
    out += static_cast<char>(static_cast<unsigned char>(text[n]) ^ s[(s[i] + s[j]) % 256]);
  }
  return out;
}

std::string PlainEncipher(std::string_view text, const KeywordAlphabet& a) {
  std::string out;
  int t = 0;
  for (char c : charset::UpperCase(text)) {
    if (c < 'A' || c > 'Z') continue;
    out += a.plainToCipher[c - 'A'];
    if ((t = (t + 1) % 5) == 0) out += ' ';
  }
  return out;
}

std::string PlainROT13(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    c = charset::UpperCase(c);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 13 > 'Z' ? c + 13 - 26 : c + 13);
    out += static_cast<char>(c);
  }
  return out;
}

// Mostly the form SpacedHex writes, broken now and then, so both the fast path and its way out
// are taken.
std::string MostlySpacedHex(std::mt19937& rng) {
  std::string text = SpacedHex(testing::RandomBytes(rng, rng() % 300));
  const int edits = rng() % 4;
  for (int e = 0; e < edits && !text.empty(); ++e) {
    text[rng() % text.size()] = "0A f-\n&G"[rng() % 8];
  }
  return text + testing::RandomHexish(rng, rng() % 3);
}

TEST(FastLoops, AgreeWithPlainTranscriptionsOfTheirAlgorithms) {
  const KeywordAlphabet alphabet = *vantrel::MakeKeywordAlphabet("Keyword");
  for (int round = 0; round < kRounds; ++round) {
    const std::uint32_t seed = testing::BaseSeed() + round;
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set VANTREL_TEST_SEED to replay)");
    std::mt19937 rng(seed);
    const std::string bytes = testing::RandomBytes(rng, rng() % 5000);

    ASSERT_EQ(SpacedHex(bytes), PlainHexString(bytes));
    ASSERT_EQ(RC4Transform(bytes, "Key42"), PlainRC4(bytes, "Key42"));
    ASSERT_EQ(Encipher(bytes, alphabet), PlainEncipher(bytes, alphabet));
    ASSERT_EQ(ROT13(bytes), PlainROT13(bytes));
    std::string upper;
    for (unsigned char c : bytes) upper += static_cast<char>(charset::UpperCase(c));
    ASSERT_EQ(charset::UpperCase(bytes), upper);

    for (const std::string& hex : {MostlySpacedHex(rng), testing::RandomHexish(rng, rng() % 80)}) {
      const ScannedHex expected = testing::ReferenceScanHexPairs(hex);
      const ScannedHex scanned = ScanHexPairs(hex);
      ASSERT_EQ(scanned.decoded, expected.decoded) << hex;
      ASSERT_EQ(scanned.badPairs, expected.badPairs) << hex;
    }
  }
}

// Big enough for several blocks of the scan and of Encipher, on both sides of a block boundary.
TEST(FastLoops, LongTextsAcrossBlockBoundaries) {
  std::mt19937 rng(testing::BaseSeed());
  const KeywordAlphabet alphabet = *vantrel::MakeKeywordAlphabet("Keyword");
  for (std::size_t size : {4095u, 4096u, 4097u, 3u * 16384u + 1u, 200000u}) {
    SCOPED_TRACE(size);
    const std::string bytes = testing::RandomBytes(rng, size);
    EXPECT_EQ(Encipher(bytes, alphabet), PlainEncipher(bytes, alphabet));
    const std::string hex = SpacedHex(bytes);
    EXPECT_EQ(ScanHexPairs(hex).decoded, bytes);
    // Without separators, pairs run across the reserved room the spaced form would need.
    std::string dense;
    for (std::size_t n = 0; n < hex.size(); n += 3) dense += hex.substr(n, 2);
    EXPECT_EQ(ScanHexPairs(dense).decoded, bytes);
  }
}

TEST(FastLoops, FromUtf8AgreesWithTheUtf16Way) {
  for (int round = 0; round < kRounds; ++round) {
    std::mt19937 rng(testing::BaseSeed() + round);
    SCOPED_TRACE("seed " + std::to_string(testing::BaseSeed() + round));
    const std::string text = testing::RandomUtf8(rng, rng() % 400);
    const auto viaUtf8 = charset::FromUtf8(text);
    const auto viaUtf16 = charset::FromUtf16(testing::Utf8ToUtf16(text));
    ASSERT_TRUE(viaUtf8.has_value());
    ASSERT_EQ(viaUtf8->codes, viaUtf16.codes);
    ASSERT_EQ(viaUtf8->outside, viaUtf16.outside);
  }
}

}  // namespace
}  // namespace vantrel
