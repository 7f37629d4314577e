// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/hex_scroll.h"

#include <array>

#include "tools/pictures/drawing.h"
#include "tools/pictures/pseudo_random.h"

namespace vantrel::pictures {
namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 42;
constexpr int kDigitsPerLine = 12;
constexpr int kLinesShown = 4;
constexpr int kCycle = 8;
constexpr int kColumnStep = 6;
constexpr int kLineStep = 10;
constexpr int kTop = 2;

enum : std::uint8_t { kBlack, kBlue };

using Line = std::array<int, kDigitsPerLine>;

std::array<Line, kCycle> cycleOfLines() {
  PseudoRandom random(0x56414E54u);
  std::array<Line, kCycle> lines{};
  for (Line& line : lines)
    for (int& digit : line) digit = random.next(16);
  return lines;
}

IndexedPicture hexFrame(const std::array<Line, kCycle>& lines, int first) {
  static const Palette palette = paddedPalette({{0, 0, 0}, {0, 132, 255}});
  Canvas canvas = blankCanvas(kWidth, kHeight, kBlack);
  for (int row = 0; row < kLinesShown; ++row) {
    const Line& line = lines[static_cast<std::size_t>((first + row) % kCycle)];
    for (int column = 0; column < kDigitsPerLine; ++column)
      drawGlyph(canvas, hexGlyph(line[static_cast<std::size_t>(column)]), column * kColumnStep,
                kTop + row * kLineStep, kBlue);
  }
  return IndexedPicture{std::move(canvas), palette};
}

}  // namespace

std::vector<IndexedPicture> hexScrollFrames() {
  const std::array<Line, kCycle> lines = cycleOfLines();
  std::vector<IndexedPicture> frames;
  frames.reserve(kCycle);
  for (int first = 0; first < kCycle; ++first) frames.push_back(hexFrame(lines, first));
  return frames;
}

}  // namespace vantrel::pictures
