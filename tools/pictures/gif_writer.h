// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Writes a picture as GIF87a with giflib: the 256-entry palette as global colour table, a single
// image covering the screen, not interlaced, no extension blocks and so no transparency.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pictures/canvas.h"

namespace vantrel::pictures {

struct GifBytes {
  std::vector<std::uint8_t> bytes;
  int error = 0;  // a giflib error code, 0 when bytes holds the file
};

GifBytes encodeGif87a(const IndexedPicture& picture);

}  // namespace vantrel::pictures
