// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// GIF files built at test time, block by block, so that a test can say exactly what a picture
// declares and holds: sizes, offsets, interlacing, transparency, several images, and data that
// is cut short or hostile.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vantrel::testing {

using Bytes = std::vector<std::uint8_t>;

// One byte at a time: GCC 12 warns wrongly about inserting a list into a vector.
inline void append(Bytes& to, std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) to.push_back(byte);
}

struct GifImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Bytes indices;  // width * height colour indices, row after row from the top
  bool interlaced = false;
  Bytes localTable;         // RGB triples of 2, 4, ... 256 colours, or none
  int transparent = -1;     // written in a graphic control block before the image when >= 0
  int minimumCodeSize = 8;  // 2 is enough for indices below 4
};

// Appends `data` as GIF data sub-blocks, each of at most 255 bytes behind its length, and the
// empty block that ends them.
void appendSubBlocks(Bytes& to, const Bytes& data);

// The LZW data of indices given in the order of the stream, with the minimum code size byte in
// front and the empty block behind. A deferred clear keeps the full table instead of starting
// over, as some encoders do: a run of one colour then costs fewer bytes.
Bytes lzwData(const Bytes& streamOrder, int minimumCodeSize = 8, bool deferredClear = false);

// The image's blocks: graphic control, descriptor, local table and data.
Bytes imageBlocks(const GifImage& image, bool deferredClear = false);

// A GIF89a file: header, screen, global table (RGB triples, may be empty), the blocks given, and
// the trailer.
Bytes gifFile(int screenWidth, int screenHeight, const Bytes& globalTable,
              const std::vector<Bytes>& blocks);

// A table of 256 colours, each different from the others.
Bytes rampTable();
// The ARGB colour of index n in rampTable().
std::uint32_t rampColour(int n);

GifImage solidImage(int width, int height, std::uint8_t index);
// Indices that change along both axes, so a misplaced row or column shows.
GifImage patternImage(int width, int height);

}  // namespace vantrel::testing
