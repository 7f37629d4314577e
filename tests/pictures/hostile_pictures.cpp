// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tests/pictures/hostile_pictures.h"

namespace vantrel::testing {
namespace {

void segment(Bytes& to, std::uint8_t marker, const Bytes& body) {
  const auto length = body.size() + 2;
  append(to, {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
              static_cast<std::uint8_t>(length & 0xFF)});
  to.insert(to.end(), body.begin(), body.end());
}

}  // namespace

Bytes progressiveJpeg(int side, int scans) {
  Bytes jpeg{0xFF, 0xD8};
  Bytes quantisation(65, 1);  // table 0, every step 1
  quantisation[0] = 0;
  segment(jpeg, 0xDB, quantisation);
  const auto high = static_cast<std::uint8_t>(side >> 8), low = static_cast<std::uint8_t>(side);
  segment(jpeg, 0xC2, {8, high, low, high, low, 1, 1, 0x11, 0});
  // DC table: one code, "0", for a difference of category 0. AC table: "00" for a run of 16384
  // or more blocks that end at once (14 bits of extra length), "01" for a run of two or three.
  // Each table: its class and number, the count of codes of each length 1 to 16, the symbols.
  Bytes dc(18, 0);
  dc[1] = 1;
  segment(jpeg, 0xC4, dc);
  Bytes ac(19, 0);
  ac[0] = 0x10;
  ac[2] = 2;
  ac[17] = 0xE0;
  ac[18] = 0x10;
  segment(jpeg, 0xC4, ac);
  const int blocks = (side / 8) * (side / 8);
  // The DC scan: a one-bit zero difference for every block.
  segment(jpeg, 0xDA, {1, 1, 0x00, 0, 0, 0});
  jpeg.insert(jpeg.end(), static_cast<std::size_t>((blocks + 7) / 8), 0x00);
  // One AC scan: runs of 32767, 32767 and 2 blocks cover the 65536 blocks of a 4096 picture;
  // each 0xFF byte of entropy data is followed by a stuffed zero.
  const Bytes acScan{0x3F, 0xFF, 0x00, 0x3F, 0xFF, 0x00, 0x5F};
  for (int n = 0; n < scans; ++n) {
    segment(jpeg, 0xDA, {1, 1, 0x00, 1, 63, 0});
    jpeg.insert(jpeg.end(), acScan.begin(), acScan.end());
  }
  append(jpeg, {0xFF, 0xD9});
  return jpeg;
}

Bytes manyFrameGif(int side, int frames) {
  GifImage first = solidImage(side, side, 1);
  GifImage other = solidImage(side, side, 2);
  first.minimumCodeSize = other.minimumCodeSize = 2;
  std::vector<Bytes> blocks{imageBlocks(first, true)};
  const Bytes later = imageBlocks(other, true);
  blocks.resize(static_cast<std::size_t>(frames), later);
  return gifFile(side, side, rampTable(), blocks);
}

Bytes clearCodeFlood(int count) {
  // Minimum code size 2: clear is 4 and every code after it three bits wide.
  std::vector<int> codes(static_cast<std::size_t>(count), 4);
  codes.push_back(3);  // index 3
  codes.push_back(5);  // the end code
  Bytes packed;
  std::uint32_t bits = 0;
  int held = 0;
  for (int code : codes) {
    bits |= static_cast<std::uint32_t>(code) << held;
    held += 3;
    for (; held >= 8; held -= 8, bits >>= 8) packed.push_back(static_cast<std::uint8_t>(bits));
  }
  if (held > 0) packed.push_back(static_cast<std::uint8_t>(bits));
  Bytes image{0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2};
  appendSubBlocks(image, packed);
  return gifFile(1, 1, rampTable(), {image});
}

}  // namespace vantrel::testing
