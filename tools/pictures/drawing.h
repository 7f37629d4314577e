// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Pixel-exact drawing in integer arithmetic, so that the pictures come out byte for byte the same
// on every machine and compiler. Everything is clipped to the canvas.
#pragma once

#include <cstdint>

#include "tools/pictures/canvas.h"
#include "tools/pictures/glyphs.h"

namespace vantrel::pictures {

// An axis-aligned ellipse; centre and radii in half pixels, so that a centre can lie on a pixel
// boundary. Pixel (x, y) is inside when its centre is.
struct Ellipse {
  int centreX2;
  int centreY2;
  int radiusX2;
  int radiusY2;
};

// A circle of the given radius around the centre of pixel (x, y).
Ellipse circleAroundPixel(int x, int y, int radius);

bool inside(const Ellipse& ellipse, int x, int y);

void plot(Canvas& canvas, int x, int y, std::uint8_t index);
void drawRow(Canvas& canvas, int x0, int x1, int y, std::uint8_t index);
void drawColumn(Canvas& canvas, int x, int y0, int y1, std::uint8_t index);
void fillEllipse(Canvas& canvas, const Ellipse& ellipse, std::uint8_t index);
// The pixels inside the ellipse with a 4-neighbour outside it: a closed, one pixel line.
void outlineEllipse(Canvas& canvas, const Ellipse& ellipse, std::uint8_t index);
void drawGlyph(Canvas& canvas, const Glyph& glyph, int left, int top, std::uint8_t index);

}  // namespace vantrel::pictures
