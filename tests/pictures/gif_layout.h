// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The block structure of a GIF file, read from its bytes, to check what decoders do not report:
// the version, the colour tables, the number of images, interlacing and extension blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::testing {

struct GifLayout {
  std::string error;  // empty when the file parsed to its trailer
  std::string version;
  int screenWidth = 0;
  int screenHeight = 0;
  int globalEntries = 0;  // 0 without a global colour table
  int images = 0;
  // Of the first image.
  int left = -1;
  int top = -1;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  bool localTable = false;
  int extensions = 0;
  bool graphicsControl = false;  // the extension that carries transparency
  bool bytesAfterTrailer = false;
};

GifLayout readGifLayout(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> readBytes(const std::string& path);

}  // namespace vantrel::testing
