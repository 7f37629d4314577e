// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The number a text of hexadecimal digits stands for, with the report of a character that is no
// hexadecimal digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// A pair of the spaced-hexadecimal text that is no number. The front ends show Message().
struct BadHexPair {
  std::string pair;  // character codes, as the text held them
  std::string Message() const { return "Error in Hex string! (" + pair + ")"; }
  bool operator==(const BadHexPair&) const = default;
};

struct HexNumber {
  std::string digits;                 // the digits read: the argument without a leading "&H"
  std::optional<std::int32_t> value;  // nothing when a character is no hexadecimal digit
};

// Digits are 0-9 and A-F in either case; a leading "&H" or "&h" is dropped first. The empty text
// and "&H" alone are 0. Digits beyond 32 bits are not an error: the value is taken modulo 2^32 as
// a signed 32-bit number, as a 32-bit hexadecimal literal reads ("FFFFFFFF" is -1).
HexNumber ReadHexNumber(std::string_view text);

}  // namespace vantrel
