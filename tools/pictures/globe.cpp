// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/globe.h"

#include <array>

#include "tools/pictures/drawing.h"

namespace vantrel::pictures {
namespace {

constexpr int kWidth = 47;
constexpr int kHeight = 19;
constexpr int kCentreX = 23;
constexpr int kCentreY = 9;

enum : std::uint8_t { kBlack, kDisc, kAxis, kMeridian, kRim };

const Palette& globePalette() {
  static const Palette palette = paddedPalette({
      {0, 0, 0},    // ground
      {0, 40, 0},   // the globe's face
      {0, 140, 0},  // equator and axis
      {0, 200, 0},  // meridian
      {0, 255, 0},  // rim
  });
  return palette;
}

// Half-width of the meridian in half pixels; 0 for picture A, which has none.
IndexedPicture globe(int meridianRadiusX2) {
  Canvas canvas = blankCanvas(kWidth, kHeight, kBlack);
  const Ellipse rim{2 * kCentreX + 1, 2 * kCentreY + 1, 45, 17};
  fillEllipse(canvas, rim, kDisc);
  drawRow(canvas, 1, kWidth - 2, kCentreY, kAxis);
  drawColumn(canvas, kCentreX, 1, kHeight - 2, kAxis);
  if (meridianRadiusX2 > 0)
    outlineEllipse(canvas, Ellipse{rim.centreX2, rim.centreY2, meridianRadiusX2, rim.radiusY2},
                   kMeridian);
  outlineEllipse(canvas, rim, kRim);
  return IndexedPicture{std::move(canvas), globePalette()};
}

}  // namespace

std::vector<IndexedPicture> globeFrames() {
  const IndexedPicture a = globe(0);
  const IndexedPicture b = globe(31);
  const IndexedPicture c = globe(19);
  const IndexedPicture d = globe(9);
  return {a, b, c, d, a, d, c, b};
}

}  // namespace vantrel::pictures
