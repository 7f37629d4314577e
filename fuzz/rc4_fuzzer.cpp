// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// RC4 against OpenSSL's for keys of 1 to 300 bytes and any data, whole, in the fuzzer's pieces and
// in place.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ciphers/rc4/rc4.h"
#include "fuzz/check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/openssl_rc4.h"

namespace {

constexpr std::size_t kLongestKey = 300;  // past 256 bytes, to show that the rest is ignored

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::fuzz::FuzzInput in(data, size);
  const std::size_t high = in.TakeByte();  // two statements: the order of the takes matters
  const std::size_t wanted = high << 8 | in.TakeByte();
  const std::string_view key = in.Take(1 + wanted % kLongestKey);
  if (key.empty()) return 0;
  const auto input = vantrel::fuzz::SplitChunked(in.Rest());

  const std::string expected = vantrel::fuzz::OpenSslRC4(key, input.text);
  FUZZ_CHECK(vantrel::RC4Transform(input.text, key) == expected);

  vantrel::RC4Keystream stream(key);
  std::string streamed;
  for (std::string_view piece : input.pieces) stream.Transform(piece, streamed);
  FUZZ_CHECK(streamed == expected);

  std::string inPlace(input.text);
  vantrel::RC4Keystream(key).Transform(inPlace.data(), inPlace.data(), inPlace.size());
  FUZZ_CHECK(inPlace == expected);
  return 0;
}
