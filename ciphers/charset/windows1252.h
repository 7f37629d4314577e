// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The single-byte character set every front end speaks to the cipher core: windows-1252 as the
// WHATWG encoding standard defines it. All 256 codes map one-to-one to Unicode characters, so any
// string of codes survives a trip to text and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::charset {

// The Unicode character of a code.
char32_t CharOf(unsigned char code);

// The code of a Unicode character, or nothing when the set has no code for it.
std::optional<unsigned char> CodeOf(char32_t character);

// The character that stands in for one the set has no code for.
inline constexpr char kReplacement = '?';

// Upper-casing by the set's own rules: a-z, the accented small letters 0xE0-0xFE (not the division
// sign 0xF7), and the small letters of 0x9A, 0x9C, 0x9E and 0xFF. 0xDF and 0xB5 have no capital.
unsigned char UpperCase(unsigned char code);
std::string UpperCase(std::string_view codes);

// Text turned into codes. Characters without a code become kReplacement; `outside` lists each such
// character once, in the order of first appearance (a lone UTF-16 surrogate is listed as itself).
struct Encoded {
  std::string codes;
  std::vector<char32_t> outside;
};

Encoded FromUtf16(std::u16string_view text);
std::u16string ToUtf16(std::string_view codes);

// Applies a code-to-code table to text, passing characters the set has no code for through
// unchanged. Lets a length-preserving command keep what it cannot encode.
std::u16string MapUtf16(std::u16string_view text, const unsigned char (&table)[256]);

// UTF-8 text to codes; nothing when the text is not valid UTF-8.
std::optional<Encoded> FromUtf8(std::string_view text);
std::string ToUtf8(std::string_view codes);

}  // namespace vantrel::charset
