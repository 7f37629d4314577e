// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/charset/map_codes.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vantrel::charset {

void MapCodes(const unsigned char (&table)[256], const char* in, std::size_t size, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(in);
  std::size_t n = 0;
  // Eight codes gathered in a word and stored at once: byte stores may alias the table and hold
  // back the loads that follow them.
  for (; n + 8 <= size; n += 8) {
    std::uint64_t word = 0;
    for (int k = 0; k < 8; ++k) {
      const int shift = std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k;
      word |= std::uint64_t{table[p[n + k]]} << shift;
    }
    std::memcpy(out + n, &word, 8);
  }
  for (; n < size; ++n) out[n] = static_cast<char>(table[p[n]]);
}

}  // namespace vantrel::charset
