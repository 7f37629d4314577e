// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "ciphers/charset/windows1252.h"

namespace vantrel::charset {
namespace {

std::string AllCodes() {
  std::string codes(256, '\0');
  for (int n = 0; n < 256; ++n) codes[n] = static_cast<char>(n);
  return codes;
}

TEST(Charset, EveryCodeRoundTripsThroughUtf16AndUtf8) {
  const std::string codes = AllCodes();
  const Encoded viaUtf16 = FromUtf16(ToUtf16(codes));
  EXPECT_EQ(viaUtf16.codes, codes);
  EXPECT_TRUE(viaUtf16.outside.empty());
  const auto viaUtf8 = FromUtf8(ToUtf8(codes));
  ASSERT_TRUE(viaUtf8);
  EXPECT_EQ(viaUtf8->codes, codes);
}

TEST(Charset, CodesMapToTheirUnicodeCharacters) {
  const struct {
    unsigned char code;
    char32_t character;
    const char* why;
  } rows[] = {
      {0x00, 0x0000, "code 0 is a character like the others"},
      {0x41, 0x0041, "ASCII is itself"},
      {0x80, 0x20AC, "euro sign, where windows-1252 leaves Latin-1"},
      {0x81, 0x0081, "undefined in the set: its C1 control keeps it round-tripping"},
      {0x8D, 0x008D, "undefined"},
      {0x8F, 0x008F, "undefined"},
      {0x90, 0x0090, "undefined"},
      {0x9D, 0x009D, "undefined"},
      {0x9F, 0x0178, "Y with diaeresis, last of the windows-1252 block"},
      {0xA0, 0x00A0, "no-break space is Latin-1 again"},
      {0xFF, 0x00FF, "last code"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CharOf(row.code), row.character) << row.why;
    EXPECT_EQ(CodeOf(row.character), row.code) << row.why;
  }
}

TEST(Charset, CharactersWithoutACodeBecomeAQuestionMarkAndAreNamedOnce) {
  const struct {
    std::u16string text;
    std::string codes;
    std::vector<char32_t> outside;
    const char* why;
  } rows[] = {
      {u"a\u0080b", "a?b", {0x80}, "U+0080 has no code: 0x80 is the euro sign"},
      {u"\u4E2D\u6587\u4E2D", "???", {0x4E2D, 0x6587}, "each outside character listed once"},
      {u"x\U0001F600y", "x?y", {0x1F600}, "a surrogate pair is one character"},
      {u"x\xD800y", "x?y", {0xD800}, "a lone surrogate is outside"},
      {u"?", "?", {}, "a real question mark is no outside character"},
  };
  for (const auto& row : rows) {
    const Encoded encoded = FromUtf16(row.text);
    EXPECT_EQ(encoded.codes, row.codes) << row.why;
    EXPECT_EQ(encoded.outside, row.outside) << row.why;
  }
}

TEST(Charset, InvalidUtf8IsRefused) {
  const struct {
    std::string bytes;
    const char* why;
  } rows[] = {
      {"\x80", "a continuation byte alone"},
      {"\xC3", "a sequence cut short at the end"},
      {"\xC3(", "a lead byte followed by no continuation"},
      {"\xC0\x80", "overlong form of U+0000"},
      {"\xED\xA0\x80", "an encoded surrogate"},
      {"\xF4\x90\x80\x80", "beyond U+10FFFF"},
      {"\xFF", "no UTF-8 byte"},
  };
  for (const auto& row : rows) EXPECT_FALSE(FromUtf8(row.bytes)) << row.why;
  const auto valid = FromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  ASSERT_TRUE(valid);
  EXPECT_EQ(valid->codes, "\xE9\x80?");
}

TEST(Charset, UpperCasingFollowsTheSet) {
  const struct {
    unsigned char code;
    unsigned char upper;
    const char* why;
  } rows[] = {
      {'a', 'A', "ASCII small letter"},
      {'z', 'Z', "last ASCII small letter"},
      {'A', 'A', "a capital stays"},
      {'{', '{', "just after z"},
      {'`', '`', "just before a"},
      {0xE0, 0xC0, "a grave"},
      {0xFE, 0xDE, "thorn"},
      {0xF7, 0xF7, "the division sign is no letter"},
      {0xDF, 0xDF, "sharp s has no single capital"},
      {0xB5, 0xB5, "micro sign stays"},
      {0x9A, 0x8A, "s caron"},
      {0x9C, 0x8C, "oe ligature"},
      {0x9E, 0x8E, "z caron"},
      {0xFF, 0x9F, "y diaeresis goes to the windows-1252 block"},
      {0xC9, 0xC9, "a capital with accent stays"},
  };
  for (const auto& row : rows) EXPECT_EQ(UpperCase(row.code), row.upper) << row.why;
}

TEST(Charset, MapUtf16PassesOutsideCharactersThrough) {
  unsigned char swapCase[256];
  for (int n = 0; n < 256; ++n) swapCase[n] = UpperCase(static_cast<unsigned char>(n));
  EXPECT_EQ(MapUtf16(u"ab\u4E2D\U0001F600\xD800\u00E9\u20AC", swapCase),
            u"AB\u4E2D\U0001F600\xD800\u00C9\u20AC");
}

}  // namespace
}  // namespace vantrel::charset
