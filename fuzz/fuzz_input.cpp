// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "fuzz/fuzz_input.h"

#include <algorithm>

namespace vantrel::fuzz {

std::uint8_t FuzzInput::TakeByte() {
  if (rest_.empty()) return 0;
  const auto byte = static_cast<std::uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

std::string_view FuzzInput::Take(std::size_t count) {
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(taken.size());
  return taken;
}

ChunkedText SplitChunked(std::string_view bytes) {
  ChunkedText result;
  if (bytes.empty()) return result;
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::uint8_t>(bytes.back()), bytes.size() - 1);
  const std::string_view lengths = bytes.substr(bytes.size() - 1 - count, count);
  result.text = bytes.substr(0, bytes.size() - 1 - count);

  std::string_view rest = result.text;
  bool progressed = false;  // a round of lengths that are all 0 would never finish
  for (std::size_t k = 0; !rest.empty() && !lengths.empty(); ++k) {
    if (k == lengths.size()) {
      if (!progressed) break;
      k = 0;
      progressed = false;
    }
    const std::string_view piece = rest.substr(0, static_cast<std::uint8_t>(lengths[k]));
    result.pieces.push_back(piece);
    rest.remove_prefix(piece.size());
    progressed = progressed || !piece.empty();
  }
  if (!rest.empty() || result.pieces.empty()) result.pieces.push_back(rest);
  return result;
}

}  // namespace vantrel::fuzz
