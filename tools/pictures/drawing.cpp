// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/drawing.h"

#include <algorithm>

namespace vantrel::pictures {
namespace {

bool onCanvas(const Canvas& canvas, int x, int y) {
  return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

bool onOutline(const Ellipse& ellipse, int x, int y) {
  return inside(ellipse, x, y) && !(inside(ellipse, x - 1, y) && inside(ellipse, x + 1, y) &&
                                    inside(ellipse, x, y - 1) && inside(ellipse, x, y + 1));
}

}  // namespace

Ellipse circleAroundPixel(int x, int y, int radius) {
  // Half a pixel more than the radius keeps the circle round instead of four flat-topped bumps.
  return Ellipse{2 * x + 1, 2 * y + 1, 2 * radius + 1, 2 * radius + 1};
}

bool inside(const Ellipse& ellipse, int x, int y) {
  const std::int64_t dx = 2 * x + 1 - ellipse.centreX2;
  const std::int64_t dy = 2 * y + 1 - ellipse.centreY2;
  const std::int64_t rx = ellipse.radiusX2;
  const std::int64_t ry = ellipse.radiusY2;
  return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

void plot(Canvas& canvas, int x, int y, std::uint8_t index) {
  if (onCanvas(canvas, x, y)) canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] = index;
}

void drawRow(Canvas& canvas, int x0, int x1, int y, std::uint8_t index) {
  for (int x = std::max(x0, 0); x <= std::min(x1, canvas.width - 1); ++x) plot(canvas, x, y, index);
}

void drawColumn(Canvas& canvas, int x, int y0, int y1, std::uint8_t index) {
  for (int y = std::max(y0, 0); y <= std::min(y1, canvas.height - 1); ++y)
    plot(canvas, x, y, index);
}

void fillEllipse(Canvas& canvas, const Ellipse& ellipse, std::uint8_t index) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (inside(ellipse, x, y)) plot(canvas, x, y, index);
}

void outlineEllipse(Canvas& canvas, const Ellipse& ellipse, std::uint8_t index) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (onOutline(ellipse, x, y)) plot(canvas, x, y, index);
}

void drawGlyph(Canvas& canvas, const Glyph& glyph, int left, int top, std::uint8_t index) {
  for (int row = 0; row < kGlyphHeight; ++row)
    for (int column = 0; column < kGlyphWidth; ++column)
      if (glyph[row] & (0x10 >> column)) plot(canvas, left + column, top + row, index);
}

}  // namespace vantrel::pictures
