// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// RC4 as published: the key schedule over a 256-entry permutation, then the output generator, each
// keystream byte XORed with a data byte. The same call enciphers and deciphers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The generator after the key schedule, for data that arrives in pieces: the keystream continues
// from one piece to the next.
class RC4Keystream {
 public:
  // Uses the key's first 256 codes. An empty key has no defined RC4 schedule; it is taken as the
  // one-byte key 0x00, so that the call stays defined.
  explicit RC4Keystream(std::string_view key);

  void Transform(const char* in, char* out, std::size_t size);
  void Transform(std::string_view text, std::string& out);

 private:
  std::uint32_t permutation_[256];
  std::uint32_t i_ = 0;
  std::uint32_t j_ = 0;
};

std::string RC4Transform(std::string_view text, std::string_view key);

}  // namespace vantrel
