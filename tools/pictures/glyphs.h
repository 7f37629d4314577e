// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A 5 by 7 pixel font of the sixteen hexadecimal digits, drawn for the pictures.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel::pictures {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// One row a byte, top row first; bit 4 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The digit of value 0 to 15, "0" to "9" and "A" to "F".
const Glyph& hexGlyph(int value);

}  // namespace vantrel::pictures
