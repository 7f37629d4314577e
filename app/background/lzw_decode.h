// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// DecodeLzw: the colour indices of one GIF image from its compressed data sub-blocks. Written for
// hostile input: a clear code costs one step (not a sweep of the table), a string is written once
// into its place, and nothing past the image's area is ever produced, so the work is linear in the
// data's length plus the area, whatever the codes say.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/background/gif_bytes.h"

namespace vantrel {

enum class LzwResult {
  Complete,  // every index of the image, and the data's blocks read to their end
  Short,     // the codes ended (or stopped making sense) before the last index
  CutOff,    // the file ended inside the data's blocks
};

struct LzwDecoded {
  LzwResult result = LzwResult::Short;
  std::size_t produced = 0;  // indices written into the image
};

// minimumCodeSize (1 to 8) is the byte before the data. into receives the indices in the order of
// the stream, up to area of them; it grows with what the data yields, so a file that declares a
// large image and holds little costs little. The cursor is left after the block ending the data.
LzwDecoded DecodeLzw(GifBytes& in, int minimumCodeSize, std::size_t area,
                     std::vector<std::uint8_t>& into);

}  // namespace vantrel
