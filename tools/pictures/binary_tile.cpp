// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/binary_tile.h"

#include "tools/pictures/drawing.h"
#include "tools/pictures/pseudo_random.h"

namespace vantrel::pictures {
namespace {

constexpr int kSide = 128;
constexpr int kCell = 8;

}  // namespace

IndexedPicture binaryTile() {
  static const Palette palette = paddedPalette({{0, 0, 0}, {0, 34, 0}, {0, 48, 0}, {0, 62, 0}});
  PseudoRandom random(0x42494E35u);
  Canvas canvas = blankCanvas(kSide, kSide, 0);
  for (int top = 0; top < kSide; top += kCell) {
    for (int left = 0; left < kSide; left += kCell) {
      const int shade = random.next(4);  // 0 leaves the cell empty
      const int digit = random.next(2);
      if (shade > 0)
        drawGlyph(canvas, hexGlyph(digit), left + 1, top, static_cast<std::uint8_t>(shade));
    }
  }
  return IndexedPicture{std::move(canvas), palette};
}

}  // namespace vantrel::pictures
