#include "ciphers/hex/hex_to_dec.h"

#include "ciphers/charset/windows1252.h"

namespace vantrel {

HexNumber HexToDec(std::string_view hexNum) {
  if (hexNum.size() >= 2 && hexNum[0] == '&' &&
      charset::UpperCase(static_cast<unsigned char>(hexNum[1])) == 'H') {
    hexNum.remove_prefix(2);
  }
  HexNumber result{std::string(hexNum), std::nullopt};
  // Read from the last character to the first, so the rightmost bad character is the one found.
  std::uint32_t accumulator = 0;
  std::uint32_t weight = 1;
  for (auto it = hexNum.rbegin(); it != hexNum.rend(); ++it) {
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
