// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Writes icon images of 16 colours (4 bits a pixel) as a Windows .ico file.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

// Square canvases of at most 256 pixels holding indexes of iconColours() or kIconTransparent,
// which the file's mask makes transparent.
std::vector<std::uint8_t> encodeIco(const std::vector<Canvas>& images);

}  // namespace vantrel::pictures
