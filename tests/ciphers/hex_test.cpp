// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ciphers/hex/hex_number.h"
#include "ciphers/hex/hex_scan.h"
#include "ciphers/hex/spaced_hex.h"
#include "tests/support/hex_scan_reference.h"

namespace vantrel {
namespace {

TEST(SpacedHex, WritesTwoUpperCaseDigitsAndABlankPerCode) {
  const struct {
    std::string text;
    std::string hex;
    const char* why;
  } rows[] = {
      {"", "", "empty gives empty"},
      {"abc", "61 62 63 ", "the last group ends with its blank too"},
      {std::string("\0", 1), "00 ", "code 0, with its leading zero"},
      {"\n", "0A ", "upper-case digits"},
      {"\xFF", "FF ", "the highest code"},
  };
  for (const auto& row : rows) EXPECT_EQ(SpacedHex(row.text), row.hex) << row.why;
}

TEST(SpacedHex, RendersTextsPastTheOldSixteenBitLimit) {
  const std::string text(40000, 'Z');
  const std::string hex = SpacedHex(text);
  ASSERT_EQ(hex.size(), 3 * text.size());
  for (std::size_t n = 0; n < hex.size(); n += 3) ASSERT_EQ(hex.substr(n, 3), "5A ") << n;
}

TEST(ReadHexNumber, ReadsHexadecimalDigits) {
  const struct {
    std::string hexNum;
    std::optional<std::int32_t> value;
    std::string digits;
    const char* why;
  } rows[] = {
      {"4F", 79, "4F", "two digits"},
      {"&H4F", 79, "4F", "the prefix is dropped"},
      {"&h4f", 79, "4f", "prefix and digits in lower case"},
      {"ff", 255, "ff", "lower-case digits"},
      {"&H", 0, "", "the prefix alone is 0"},
      {"", 0, "", "nothing is 0, not an error"},
      {"7FFFFFFF", 2147483647, "7FFFFFFF", "the largest positive value"},
      {"FFFFFFFF", -1, "FFFFFFFF", "32 bits read as signed, like a 32-bit literal"},
      {"123456789", 0x23456789, "123456789", "beyond 8 digits only the low 32 bits count"},
      {"Z1", std::nullopt, "Z1", "a bad character"},
      {"&HZZ", std::nullopt, "ZZ", "a bad character after the prefix: reported without it"},
      {"4 ", std::nullopt, "4 ", "a blank is no digit"},
  };
  for (const auto& row : rows) {
    const HexNumber number = ReadHexNumber(row.digits);
    EXPECT_EQ(number.value, row.value) << row.why;
    EXPECT_EQ(number.digits, row.digits) << row.why;
  }
}

TEST(ScanHexPairs, TakesTheNextTwoDigitsWhateverStandsAround) {
  const struct {
    std::string text;
    std::string decoded;
    std::vector<std::string> messages;
    const char* why;
  } rows[] = {
      {"", "", {}, "empty"},
      {"4", "", {}, "a single character"},
      {"4F", "O", {}, "one pair"},
      {"4F 1A ", "O\x1A", {}, "the written form"},
      {"4F 1A", "O\x1A", {}, "without the last blank"},
      {"4F41", "OA", {}, "pairs need no separator"},
      {"4 F", "O", {}, "a blank inside a pair is skipped"},
      {" 4F", "O", {}, "leading blank"},
      {"xx4F", "O", {}, "leading letters beyond F"},
      {"G4F", "O", {}, "G is a separator"},
      {"&H4F", "O", {}, "an &H prefix is two separators"},
      {"4F-1A-00", std::string("O\x1A\0", 3), {}, "dashes separate"},
      {"1 2 3 4", "\x12\x34", {}, "digits pair across blanks"},
      {"4f 1a ", "A", {}, "lower-case digits separate inside the text"},
      {"4f", "O", {}, "a lower-case digit is taken as the last character"},
      {"4 f", "O", {}, "also after a blank"},
      {"4F 1", "O", {}, "a lone last digit is dropped"},
      {"4F  ", "O", {}, "trailing blanks"},
      {"4F   ", "O", {}, "more trailing blanks"},
      {"4F 4 ", std::string("O\0", 2), {"Error in Hex string! (4 )"}, "a digit before the end"},
      {"4G", std::string("\0", 1), {"Error in Hex string! (4G)"}, "a bad last character"},
      {"4FZ", "O", {}, "a bad character that starts no pair"},
      {"ZZ", "", {}, "no digits"},
      {"ab", "", {}, "lower-case digits only"},
  };
  for (const auto& row : rows) {
    const ScannedHex scanned = ScanHexPairs(row.text);
    EXPECT_EQ(scanned.decoded, row.decoded) << row.why;
    std::vector<std::string> messages;
    for (const auto& bad : scanned.badPairs) messages.push_back(bad.Message());
    EXPECT_EQ(messages, row.messages) << row.why;
  }
}

TEST(ScanHexPairs, ReadsBackWhatHexStringWrites) {
  std::string text;
  for (int n = 0; n < 256; ++n) text += static_cast<char>(n);
  const ScannedHex scanned = ScanHexPairs(SpacedHex(text));
  EXPECT_EQ(scanned.decoded, text);
  EXPECT_TRUE(scanned.badPairs.empty());
}

TEST(ScanHexPairs, StreamedInRandomPiecesMatchesTheWholeScan) {
  std::mt19937 random(1222);
  const std::string alphabet = "0123456789ABCDEFabcdefGZ &H-\n";
  for (int trial = 0; trial < 2000; ++trial) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const ScannedHex expected = testing::ReferenceScanHexPairs(text);
    const ScannedHex whole = ScanHexPairs(text);
    ASSERT_EQ(whole.decoded, expected.decoded) << '"' << text << '"';
    ASSERT_EQ(whole.badPairs, expected.badPairs) << '"' << text << '"';

    HexPairScanner scanner;
    ScannedHex pieces;
    for (std::size_t at = 0; at < text.size();) {  // empty pieces included
      const std::size_t size = std::min<std::size_t>(random() % 5, text.size() - at);
      scanner.Feed(std::string_view(text).substr(at, size), pieces.decoded);
      at += size;
    }
    scanner.Finish(pieces.decoded, pieces.badPairs);
    ASSERT_EQ(pieces.decoded, expected.decoded) << '"' << text << '"';
    ASSERT_EQ(pieces.badPairs, expected.badPairs) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace vantrel
