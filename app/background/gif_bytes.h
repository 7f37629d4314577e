// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// GifBytes: a cursor over the bytes of a GIF file that never reads past their end. Every read
// says whether the bytes were there, so a file cut short anywhere is seen where it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantrel {

class GifBytes {
 public:
  explicit GifBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool has(std::size_t count) const { return bytes_.size() - at_ >= count; }
  std::optional<std::uint8_t> byte() {
    if (!has(1)) return std::nullopt;
    return bytes_[at_++];
  }
  // Little-endian, as every number in a GIF.
  std::optional<int> word() {
    if (!has(2)) return std::nullopt;
    const int value = bytes_[at_] | bytes_[at_ + 1] << 8;
    at_ += 2;
    return value;
  }
  std::span<const std::uint8_t> take(std::size_t count) {
    if (!has(count)) return {};
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
  }
  bool skip(std::size_t count) {
    if (!has(count)) return false;
    at_ += count;
    return true;
  }
  // Data sub-blocks up to the empty one that ends them, without looking inside: one step per
  // block, so a later image costs no more than its length.
  bool skipSubBlocks() {
    for (;;) {
      const auto length = byte();
      if (!length) return false;
      if (*length == 0) return true;
      if (!skip(*length)) return false;
    }
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace vantrel
