// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/icon.h"

namespace vantrel::pictures {
namespace {

enum : std::uint8_t { kBlack = 0, kGreen = 2, kRed = 9, kLime = 10 };

constexpr int kSamples = 4;

// The colour at (x, y) of an icon of side size, in units of a sixteenth of the side so that every
// size shows the same drawing. Only sums, products and comparisons: no rounding differs between
// machines.
std::uint8_t iconSample(double x, double y, double size) {
  const double unit = size / 16;
  const double dx = x - size / 2;
  const double dy = y - size / 2;
  const double radius = 7.5 * unit;
  const double distance2 = dx * dx + dy * dy;
  if (distance2 > radius * radius) return kIconTransparent;
  if (distance2 >= (radius - unit) * (radius - unit)) return kLime;
  const auto inEllipse = [&](double rx, double ry) {
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
  };
  if (inEllipse(3.5 * unit, radius) && !inEllipse(2.5 * unit, radius - unit)) return kLime;
  if (dx >= -unit && dx < unit && dy >= -unit && dy < unit) return kRed;
  if ((dy >= -unit / 2 && dy < unit / 2) || (dx >= -unit / 2 && dx < unit / 2)) return kGreen;
  return kBlack;
}

}  // namespace

const std::array<Rgb, 16>& iconColours() {
  static const std::array<Rgb, 16> colours = {{
      {0, 0, 0},
      {128, 0, 0},
      {0, 128, 0},
      {128, 128, 0},
      {0, 0, 128},
      {128, 0, 128},
      {0, 128, 128},
      {192, 192, 192},
      {128, 128, 128},
      {255, 0, 0},
      {0, 255, 0},
      {255, 255, 0},
      {0, 0, 255},
      {255, 0, 255},
      {0, 255, 255},
      {255, 255, 255},
  }};
  return colours;
}

Canvas iconCanvas(int size) {
  Canvas canvas = blankCanvas(size, size, kIconTransparent);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      canvas.pixels[static_cast<std::size_t>(y) * size + x] = iconSample(x + 0.5, y + 0.5, size);
  return canvas;
}

QImage iconImage(const Canvas& canvas) {
  QImage image(canvas.width, canvas.height, QImage::Format_ARGB32);
  for (int y = 0; y < canvas.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < canvas.width; ++x) {
      const std::uint8_t index = canvas.at(x, y);
      const Rgb colour = index == kIconTransparent ? Rgb{} : iconColours()[index];
      line[x] = qRgba(colour.red, colour.green, colour.blue, index == kIconTransparent ? 0 : 255);
    }
  }
  return image;
}

QImage smoothIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      int red = 0, green = 0, blue = 0, opaque = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const std::uint8_t index =
              iconSample(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, size);
          if (index == kIconTransparent) continue;
          red += iconColours()[index].red;
          green += iconColours()[index].green;
          blue += iconColours()[index].blue;
          ++opaque;
        }
      }
      constexpr int kAll = kSamples * kSamples;
      line[x] = opaque == 0 ? qRgba(0, 0, 0, 0)
                            : qRgba((red + opaque / 2) / opaque, (green + opaque / 2) / opaque,
                                    (blue + opaque / 2) / opaque, (255 * opaque + kAll / 2) / kAll);
    }
  }
  return image;
}

}  // namespace vantrel::pictures
