// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/background/lzw_decode.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vantrel {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

// The codes of the data, least significant bit first, read across its sub-blocks.
class CodeReader {
 public:
  explicit CodeReader(GifBytes& in) : in_(in) {}

  // -1 once the data or the file has ended.
  int code(int width) {
    while (count_ < width) {
      if (left_ == 0 && !nextBlock()) return -1;
      const auto byte = in_.byte();
      if (!byte) return fail();
      --left_;
      bits_ |= static_cast<std::uint32_t>(*byte) << count_;
      count_ += 8;
    }
    const int value = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    count_ -= width;
    return value;
  }
  bool cutOff() const { return cutOff_; }
  // Passes over what the image did not need, up to the block that ends the data.
  bool finish() {
    if (cutOff_) return false;
    if (ended_) return true;
    return in_.skip(left_) && in_.skipSubBlocks();
  }

 private:
  bool nextBlock() {
    if (ended_ || cutOff_) return false;
    const auto length = in_.byte();
    if (!length) return fail();
    if (*length == 0) {
      ended_ = true;
      return false;
    }
    left_ = *length;
    return true;
  }
  int fail() {
    cutOff_ = true;
    return -1;
  }

  GifBytes& in_;
  std::size_t left_ = 0;  // bytes left in the current sub-block
  std::uint32_t bits_ = 0;
  int count_ = 0;
  bool ended_ = false;
  bool cutOff_ = false;
};

}  // namespace

LzwDecoded DecodeLzw(GifBytes& in, int minimumCodeSize, std::size_t area,
                     std::vector<std::uint8_t>& into) {
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  // A string is its prefix's string and one more index; its first index and length are kept so
  // that it can be written backwards into its place in one pass.
  std::array<std::uint16_t, kTableSize> prefix{};
  std::array<std::uint16_t, kTableSize> length{};
  std::array<std::uint8_t, kTableSize> last{};
  std::array<std::uint8_t, kTableSize> first{};
  for (int code = 0; code < clear; ++code) {
    length[code] = 1;
    last[code] = first[code] = static_cast<std::uint8_t>(code);
  }
  into.clear();
  std::size_t at = 0;
  // Writes the string of code at the current place, without the part that falls past the area.
  const auto put = [&](int code) {
    const std::size_t stop = at + length[code];
    // Doubled as it fills, so the growing stays linear in what is written.
    if (stop > into.size()) into.resize(std::min(area, std::max(stop, 2 * into.size())));
    std::size_t place = stop;
    for (; place > area; --place) code = prefix[code];
    while (place > at) {
      into[--place] = last[code];
      code = prefix[code];
    }
    at = std::min(stop, area);
  };

  CodeReader codes(in);
  int next = end + 1;
  int width = minimumCodeSize + 1;
  int previous = -1;
  while (at < area) {
    const int code = codes.code(width);
    if (code < 0) return {codes.cutOff() ? LzwResult::CutOff : LzwResult::Short, at};
    if (code == clear) {
      next = end + 1;
      width = minimumCodeSize + 1;
      previous = -1;
      continue;
    }
    if (code == end) return {LzwResult::Short, at};
    if (previous < 0) {
      if (code >= clear) return {LzwResult::Short, at};  // only a single index may follow a clear
      put(code);
      previous = code;
      continue;
    }
    const bool known = code < next;
    if (!known && (code > next || next == kTableSize)) return {LzwResult::Short, at};
    if (next < kTableSize) {
      // The new string: the previous one and the first index of this code's, which for the
      // code being defined right now is the previous string's own first index.
      prefix[next] = static_cast<std::uint16_t>(previous);
      last[next] = known ? first[code] : first[previous];
      first[next] = first[previous];
      length[next] = static_cast<std::uint16_t>(length[previous] + 1);
      ++next;
      if (next >= (1 << width) && width < kMaxCodeBits) ++width;
    }
    put(code);
    previous = code;
  }
  return {codes.finish() ? LzwResult::Complete : LzwResult::CutOff, at};
}

}  // namespace vantrel
