// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/hex/hex_number.h"

#include "ciphers/charset/windows1252.h"

namespace vantrel {

HexNumber ReadHexNumber(std::string_view text) {
  if (text.size() >= 2 && text[0] == '&' &&
      charset::UpperCase(static_cast<unsigned char>(text[1])) == 'H') {
    text.remove_prefix(2);
  }
  HexNumber result{std::string(text), std::nullopt};
  // Read from the last character to the first, so the rightmost bad character is the one found.
  std::uint32_t accumulator = 0;
  std::uint32_t weight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const unsigned char c = charset::UpperCase(static_cast<unsigned char>(*it));
    std::uint32_t digit;
    if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else {
      return result;
    }
    accumulator += digit * weight;  // unsigned arithmetic wraps: the modulo 2^32 above
    weight *= 16;
  }
  result.value = static_cast<std::int32_t>(accumulator);
  return result;
}

}  // namespace vantrel
