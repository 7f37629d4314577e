// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "ciphers/charset/windows1252.h"
#include "ciphers/rot13/rot13.h"

namespace vantrel {
namespace {

TEST(Rot13, TurnsTheUpperCasedLettersByThirteen) {
  const struct {
    std::string text;
    std::string rotated;
    const char* why;
  } rows[] = {
      {"", "", "empty"},
      {"abc", "NOP", "lower case is upper-cased first"},
      {"M", "Z", "last of the first half"},
      {"N", "A", "first of the second half wraps"},
      {"z", "M", "last letter"},
      {"Hello, World! 123\r\n\t", "URYYB, JBEYQ! 123\r\n\t", "non-letters stay in their places"},
      {"\xE9\xFF\xDF", "\xC9\x9F\xDF", "accented letters are upper-cased but not turned"},
      {std::string("a\0b", 3), std::string("N\0O", 3), "code 0 is kept"},
  };
  for (const auto& row : rows) EXPECT_EQ(ROT13(row.text), row.rotated) << row.why;
}

TEST(Rot13, TwiceGivesTheUpperCasedText) {
  std::string codes;
  for (int n = 0; n < 256; ++n) codes += static_cast<char>(n);
  EXPECT_EQ(ROT13(ROT13(codes)), charset::UpperCase(codes));
}

}  // namespace
}  // namespace vantrel
