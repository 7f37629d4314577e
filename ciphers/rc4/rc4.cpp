// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "ciphers/rc4/rc4.h"

#include "ciphers/large_buffer.h"

#include <bit>
#include <cstring>
#include <utility>

namespace vantrel {

RC4Keystream::RC4Keystream(std::string_view key) {
  const std::string_view usable = key.empty() ? std::string_view("\0", 1) : key;
  for (std::uint32_t n = 0; n < 256; ++n) permutation_[n] = n;
  std::uint32_t j = 0;
  for (std::uint32_t i = 0; i < 256; ++i) {
    const auto keyByte = static_cast<unsigned char>(usable[i % usable.size()]);
    j = (j + permutation_[i] + keyByte) & 0xFF;
    std::swap(permutation_[i], permutation_[j]);
  }
}

void RC4Keystream::Transform(const char* in, char* out, std::size_t size) {
  // 8-bit indices wrap by themselves, modulo 256.
  std::uint8_t i = static_cast<std::uint8_t>(i_);
  std::uint8_t j = static_cast<std::uint8_t>(j_);
  std::uint32_t* s = permutation_;
  // The next step's permutation[i] is loaded before this step's stores, so that the processor
  // never holds the load back behind the store to permutation[j]. When that store did hit it
  // (j == i + 1, one step in 256), the value is taken again afterwards.
  std::uint32_t a = s[static_cast<std::uint8_t>(i + 1)];
  auto next = [&]() -> std::uint64_t {
    ++i;
    j += a;
    const std::uint32_t b = s[j];
    std::uint32_t nextA = s[static_cast<std::uint8_t>(i + 1)];
    s[i] = b;
    s[j] = a;
    if (static_cast<std::uint8_t>(i + 1) == j) {
      // A branch, not a conditional move, which would put j back on the loop's critical path.
      asm volatile("" ::: "memory");
      nextA = s[j];
    }
    const std::uint64_t k = s[static_cast<std::uint8_t>(a + b)];
    a = nextA;
    return k;
  };
  // Eight keystream bytes gathered in a word and combined with one load and one store: byte
  // stores may alias the state table and would hold back the next loads.
  std::size_t n = 0;
  for (; n + 8 <= size; n += 8) {
    std::uint64_t keystream = 0;
    for (int k = 0; k < 8; ++k) {
      const int shift = std::endian::native == std::endian::little ? 8 * k : 56 - 8 * k;
      keystream |= next() << shift;
    }
    std::uint64_t word;
    std::memcpy(&word, in + n, 8);
    word ^= keystream;
    std::memcpy(out + n, &word, 8);
  }
  for (; n < size; ++n) {
    out[n] = static_cast<char>(static_cast<unsigned char>(in[n]) ^ next());
  }
  i_ = i;
  j_ = j;
}

void RC4Keystream::Transform(std::string_view text, std::string& out) {
  Transform(text.data(), GrowBy(out, text.size()), text.size());
}

std::string RC4Transform(std::string_view text, std::string_view key) {
  std::string out;
  RC4Keystream(key).Transform(text, out);
  return out;
}

}  // namespace vantrel
