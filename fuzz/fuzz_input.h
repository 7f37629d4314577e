// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// How the targets read the fuzzer's bytes: a few leading fields taken from the front, then a text
// together with the lengths of the pieces it is fed in, so that the fuzzer chooses the chunking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, or 0 once the input is used up.
  std::uint8_t TakeByte();
  // The next `count` bytes, fewer when the input ends first.
  std::string_view Take(std::size_t count);
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// A text cut into pieces. Laid out as: the text, then n piece lengths of one byte each, then n
// itself as the last byte. The lengths are used in turn, over again until the text is used up; a
// length of 0 gives an empty piece.
struct ChunkedText {
  std::string_view text;
  std::vector<std::string_view> pieces;  // together exactly `text`
};

ChunkedText SplitChunked(std::string_view bytes);

}  // namespace vantrel::fuzz
