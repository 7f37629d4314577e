// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/hex/spaced_hex.h"

#include "ciphers/large_buffer.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace {

// The group of each code, two digits and a blank, in the low three bytes of a word as memory
// holds them on a little-endian machine.
struct Groups {
  std::uint32_t word[256];
  char text[256][3];
  Groups() {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (unsigned code = 0; code < 256; ++code) {
      text[code][0] = kDigits[code >> 4];
      text[code][1] = kDigits[code & 0xF];
      text[code][2] = ' ';
      word[code] = static_cast<std::uint32_t>(kDigits[code >> 4]) |
                   static_cast<std::uint32_t>(kDigits[code & 0xF]) << 8 | std::uint32_t{' '} << 16;
    }
  }
};

const Groups& GroupsTable() {
  static const Groups groups;
  return groups;
}

}  // namespace

void SpacedHex(std::string_view codes, std::string& out) {
  const Groups& groups = GroupsTable();
  char* dst = GrowBy(out, 3 * codes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(codes.data());
  std::size_t n = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight groups make 24 bytes: three word stores instead of eight three-byte ones.
    const std::uint32_t* g = groups.word;
    for (; n + 8 <= codes.size(); n += 8, dst += 24) {
      const unsigned char* c = p + n;
      const std::uint64_t w0 =
          g[c[0]] | std::uint64_t{g[c[1]]} << 24 | std::uint64_t{g[c[2]]} << 48;
      const std::uint64_t w1 = g[c[2]] >> 16 | std::uint64_t{g[c[3]]} << 8 |
                               std::uint64_t{g[c[4]]} << 32 | std::uint64_t{g[c[5]]} << 56;
      const std::uint64_t w2 =
          g[c[5]] >> 8 | std::uint64_t{g[c[6]]} << 16 | std::uint64_t{g[c[7]]} << 40;
      // Separate stores: one array copied whole would be reloaded from the stack.
      std::memcpy(dst, &w0, 8);
      std::memcpy(dst + 8, &w1, 8);
      std::memcpy(dst + 16, &w2, 8);
    }
  }
  for (; n < codes.size(); ++n, dst += 3) std::memcpy(dst, groups.text[p[n]], 3);
}

std::string SpacedHex(std::string_view codes) {
  std::string out;
  SpacedHex(codes, out);
  return out;
}

}  // namespace vantrel
