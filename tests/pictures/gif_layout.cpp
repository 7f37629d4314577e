// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/pictures/gif_layout.h"

#include <fstream>
#include <iterator>

namespace vantrel::testing {
namespace {

class Cursor {
 public:
  explicit Cursor(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  bool has(std::size_t count) const { return position_ + count <= bytes_.size(); }
  bool atEnd() const { return position_ >= bytes_.size(); }
  std::uint8_t byte() { return bytes_[position_++]; }
  int word() {
    const int low = byte();
    return low | byte() << 8;
  }
  void skip(std::size_t count) { position_ += count; }

  // Data sub-blocks up to the empty one; false when the file ends first.
  bool skipSubBlocks() {
    while (has(1)) {
      const std::uint8_t length = byte();
      if (length == 0) return true;
      if (!has(length)) return false;
      skip(length);
    }
    return false;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t position_ = 0;
};

int tableEntries(std::uint8_t packed) { return 2 << (packed & 7); }

}  // namespace

GifLayout readGifLayout(const std::vector<std::uint8_t>& bytes) {
  GifLayout layout;
  const auto fail = [&layout](const char* why) {
    layout.error = why;
    return layout;
  };
  Cursor in(bytes);
  if (!in.has(13)) return fail("no header");
  for (int n = 0; n < 6; ++n) layout.version += static_cast<char>(in.byte());
  layout.screenWidth = in.word();
  layout.screenHeight = in.word();
  const std::uint8_t packed = in.byte();
  in.skip(2);
  if (packed & 0x80) {
    layout.globalEntries = tableEntries(packed);
    if (!in.has(3u * layout.globalEntries)) return fail("short global table");
    in.skip(3u * layout.globalEntries);
  }
  while (in.has(1)) {
    const std::uint8_t introducer = in.byte();
    if (introducer == 0x3B) {
      layout.bytesAfterTrailer = !in.atEnd();
      return layout;
    }
    if (introducer == 0x21) {
      if (!in.has(1)) break;
      layout.graphicsControl |= in.byte() == 0xF9;
      ++layout.extensions;
      if (!in.skipSubBlocks()) break;
      continue;
    }
    if (introducer != 0x2C) return fail("unknown block");
    if (!in.has(9)) break;
    const int left = in.word(), top = in.word(), width = in.word(), height = in.word();
    const std::uint8_t flags = in.byte();
    if (layout.images++ == 0) {
      layout.left = left;
      layout.top = top;
      layout.width = width;
      layout.height = height;
      layout.interlaced = flags & 0x40;
      layout.localTable = flags & 0x80;
    }
    if (flags & 0x80) {
      if (!in.has(3u * tableEntries(flags))) break;
      in.skip(3u * tableEntries(flags));
    }
    if (!in.has(1)) break;
    in.skip(1);  // the LZW minimum code size
    if (!in.skipSubBlocks()) break;
  }
  return fail("no trailer");
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vantrel::testing
