// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/pictures/gif_fixture.h"

#include <algorithm>

namespace vantrel::testing {
namespace {

class BitWriter {
 public:
  void put(int code, int width) {
    bits_ |= static_cast<std::uint64_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  Bytes finish() {
    if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(bits_));
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

void putWord(Bytes& to, int value) {
  to.push_back(static_cast<std::uint8_t>(value & 0xFF));
  to.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

// The size field of a table's packed byte.
int tableBits(const Bytes& table) {
  int bits = 0;
  while ((3 << (bits + 1)) < static_cast<int>(table.size())) ++bits;
  return bits;
}

}  // namespace

void appendSubBlocks(Bytes& to, const Bytes& data) {
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, data.size() - at);
    to.push_back(static_cast<std::uint8_t>(length));
    to.insert(to.end(), data.begin() + static_cast<long>(at),
              data.begin() + static_cast<long>(at + length));
  }
  to.push_back(0);
}

Bytes lzwData(const Bytes& streamOrder, int minimumCodeSize, bool deferredClear) {
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  // child[code * 256 + index] is the code of code's string and one more index, valid in the
  // generation it was written in, so that a clear needs no sweep.
  std::vector<std::uint16_t> child(4096 * 256);
  std::vector<std::uint32_t> stamp(4096 * 256);
  std::uint32_t generation = 1;
  BitWriter out;
  int next = end + 1;
  int width = minimumCodeSize + 1;
  out.put(clear, width);
  if (!streamOrder.empty()) {
    int string = streamOrder[0];
    for (std::size_t n = 1; n < streamOrder.size(); ++n) {
      const std::size_t slot = static_cast<std::size_t>(string) * 256 + streamOrder[n];
      if (stamp[slot] == generation) {
        string = child[slot];
        continue;
      }
      out.put(string, width);
      if (next < 4096) {
        child[slot] = static_cast<std::uint16_t>(next);
        stamp[slot] = generation;
        ++next;
        if (next > (1 << width) && width < 12) ++width;
        if (next == 4096 && !deferredClear) {
          out.put(clear, width);
          next = end + 1;
          width = minimumCodeSize + 1;
          ++generation;
        }
      }
      string = streamOrder[n];
    }
    out.put(string, width);
  }
  out.put(end, width);
  const Bytes packed = out.finish();
  Bytes data{static_cast<std::uint8_t>(minimumCodeSize)};
  appendSubBlocks(data, packed);
  return data;
}

Bytes imageBlocks(const GifImage& image, bool deferredClear) {
  Bytes blocks;
  if (image.transparent >= 0)
    append(blocks, {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(image.transparent), 0});
  blocks.push_back(0x2C);
  for (int value : {image.left, image.top, image.width, image.height}) putWord(blocks, value);
  const bool local = !image.localTable.empty();
  blocks.push_back(static_cast<std::uint8_t>((local ? 0x80 | tableBits(image.localTable) : 0) |
                                             (image.interlaced ? 0x40 : 0)));
  blocks.insert(blocks.end(), image.localTable.begin(), image.localTable.end());
  Bytes stream;
  stream.reserve(image.indices.size());
  const auto row = [&](int y) {
    const auto from = image.indices.begin() + static_cast<long>(y) * image.width;
    stream.insert(stream.end(), from, from + image.width);
  };
  if (image.interlaced) {
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < image.height; y += step) row(y);
  } else {
    for (int y = 0; y < image.height; ++y) row(y);
  }
  const Bytes data = lzwData(stream, image.minimumCodeSize, deferredClear);
  blocks.insert(blocks.end(), data.begin(), data.end());
  return blocks;
}

Bytes gifFile(int screenWidth, int screenHeight, const Bytes& globalTable,
              const std::vector<Bytes>& blocks) {
  Bytes file{'G', 'I', 'F', '8', '9', 'a'};
  putWord(file, screenWidth);
  putWord(file, screenHeight);
  file.push_back(
      static_cast<std::uint8_t>(globalTable.empty() ? 0 : 0x80 | tableBits(globalTable)));
  append(file, {0, 0});
  file.insert(file.end(), globalTable.begin(), globalTable.end());
  for (const Bytes& block : blocks) file.insert(file.end(), block.begin(), block.end());
  file.push_back(0x3B);
  return file;
}

Bytes rampTable() {
  Bytes table;
  for (int n = 0; n < 256; ++n)
    append(table, {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(255 - n),
                   static_cast<std::uint8_t>(n * 7 % 256)});
  return table;
}

std::uint32_t rampColour(int n) {
  return 0xFF000000u | static_cast<std::uint32_t>(n) << 16 |
         static_cast<std::uint32_t>(255 - n) << 8 | static_cast<std::uint32_t>(n * 7 % 256);
}

GifImage solidImage(int width, int height, std::uint8_t index) {
  GifImage image;
  image.width = width;
  image.height = height;
  image.indices.assign(static_cast<std::size_t>(width) * height, index);
  return image;
}

GifImage patternImage(int width, int height) {
  GifImage image = solidImage(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.indices[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>((x * 3 + y * 17) % 256);
  return image;
}

}  // namespace vantrel::testing
