// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window's icon: the globe of the emblem in the sixteen standard colours, with the part
// outside the globe transparent.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

inline constexpr std::uint8_t kIconTransparent = 16;

// The sixteen colours of the icon's images.
const std::array<Rgb, 16>& iconColours();

// The icon drawn pixel for pixel at side size: indexes of iconColours(), or kIconTransparent.
Canvas iconCanvas(int size);

// A canvas as a picture with alpha, transparent where the canvas says so.
QImage iconImage(const Canvas& canvas);

// The same drawing smoothed for the desktop's larger sizes (4 by 4 samples a pixel).
QImage smoothIconImage(int size);

}  // namespace vantrel::pictures
