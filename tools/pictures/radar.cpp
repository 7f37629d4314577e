// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/radar.h"

#include <array>

#include "tools/pictures/drawing.h"

namespace vantrel::pictures {
namespace {

constexpr int kSide = 72;
constexpr int kGridStep = 9;
// The crosshair stands right of the centre.
constexpr int kCrossX = 49;
constexpr int kCrossY = 36;
constexpr int kInnerCircle = 10;
constexpr int kOuterCircle = 14;
constexpr int kCrossArm = 18;
// No ring radius equals a circle's, where the red would hide the ring.
constexpr std::array<int, 8> kRingRadii = {2, 5, 8, 12, 17, 20, 23, 26};

enum : std::uint8_t { kGround, kGrid, kRing, kRed };

const Palette& radarPalette() {
  static const Palette palette = paddedPalette({
      {90, 90, 99},     // ground
      {0, 176, 0},      // grid
      {200, 200, 208},  // ring
      {206, 0, 0},      // crosshair and circles
  });
  return palette;
}

IndexedPicture radar(int ringRadius) {
  Canvas canvas = blankCanvas(kSide, kSide, kGround);
  for (int line = 0; line < kSide; line += kGridStep) {
    drawRow(canvas, 0, kSide - 1, line, kGrid);
    drawColumn(canvas, line, 0, kSide - 1, kGrid);
  }
  drawRow(canvas, 0, kSide - 1, kSide - 1, kGrid);
  drawColumn(canvas, kSide - 1, 0, kSide - 1, kGrid);
  outlineEllipse(canvas, circleAroundPixel(kCrossX, kCrossY, ringRadius), kRing);
  outlineEllipse(canvas, circleAroundPixel(kCrossX, kCrossY, kInnerCircle), kRed);
  outlineEllipse(canvas, circleAroundPixel(kCrossX, kCrossY, kOuterCircle), kRed);
  drawRow(canvas, kCrossX - kCrossArm, kCrossX + kCrossArm, kCrossY, kRed);
  drawColumn(canvas, kCrossX, kCrossY - kCrossArm, kCrossY + kCrossArm, kRed);
  return IndexedPicture{std::move(canvas), radarPalette()};
}

}  // namespace

std::vector<IndexedPicture> radarFrames() {
  std::vector<IndexedPicture> frames;
  frames.reserve(kRingRadii.size());
  for (int radius : kRingRadii) frames.push_back(radar(radius));
  return frames;
}

}  // namespace vantrel::pictures
