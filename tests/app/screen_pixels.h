// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Reading the real window off a screenshot, on X11 and on Wayland alike: its client area's size,
// the colours of its captions, and the places where no control stands.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <functional>

namespace vantrel::testing {

inline constexpr QSize kClientArea(535, 418);

// In client coordinates, where nothing stands: above the first label, between the input box and
// Paste, below the RC4 labels. There only the dim tiled background shows.
inline constexpr std::array<QRect, 3> kEmptyStrips{QRect(100, 2, 300, 10), QRect(444, 90, 20, 100),
                                                   QRect(8, 268, 80, 8)};

// How many pixels of `area` (in client coordinates, the client area at `origin`) pass `test`.
inline int Count(const QImage& shot, QPoint origin, QRect area,
                 const std::function<bool(QColor)>& test) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += test(shot.pixelColor(origin + QPoint(x, y))) ? 1 : 0;
    }
  }
  return count;
}

inline bool Green(QColor c) { return c.green() > 160 && c.red() < 90 && c.blue() < 90; }
inline bool Cyan(QColor c) { return c.green() > 160 && c.blue() > 160 && c.red() < 90; }
inline bool Yellow(QColor c) { return c.red() > 160 && c.green() > 160 && c.blue() < 90; }
inline bool Red(QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
inline bool Black(QColor c) { return c == QColor(0, 0, 0); }
// The tiled background is dim, so that green text stays readable over it.
inline bool Dark(QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 100; }

}  // namespace vantrel::testing
