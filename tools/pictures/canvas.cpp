// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

Palette paddedPalette(std::initializer_list<Rgb> colours) {
  Palette palette{};
  std::size_t index = 0;
  for (const Rgb& colour : colours) palette[index++] = colour;
  return palette;
}

Canvas blankCanvas(int width, int height, std::uint8_t index) {
  return Canvas{width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, index)};
}

}  // namespace vantrel::pictures
