// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// An indexed picture: one palette index per pixel, rows from the top, and its colour table.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vantrel::pictures {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Every GIF of the program carries a full 256-entry colour table.
using Palette = std::array<Rgb, 256>;

// The given colours at indexes 0, 1, 2, ..., the unused rest black.
Palette paddedPalette(std::initializer_list<Rgb> colours);

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Canvas blankCanvas(int width, int height, std::uint8_t index);

struct IndexedPicture {
  Canvas canvas;
  Palette palette;
};

}  // namespace vantrel::pictures
