// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// DecodeGifTile: the background picture decided from its bytes alone, without Qt, so that the
// same code runs in the window and under the fuzzer. Only a GIF is a background: any other bytes
// are refused before anything is decoded. Of an animated GIF only the first image is shown, so
// the later images' data is passed over block by block, never decoded. The work is linear in the
// number of bytes plus the first image's area, and both are bounded below.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

enum class TileOutcome {
  Tiled,       // the picture was loaded
  NoPath,      // the path is empty: nothing happens
  NotAFile,    // missing, a directory, a pipe or device, a dangling link or a link loop
  Unreadable,  // cannot be opened, or a GIF that is damaged or cut short
  NotAGif,     // bytes of some other format, or of none
  Empty,       // zero width or height
  TooLarge,    // beyond the bounds below, so never decoded
};

// The decoded picture, four bytes a pixel, may take at most this much; so may the first image
// that is decoded into it. 4096 by 4096 fits, as does any long thin picture of the same area.
inline constexpr std::int64_t kMaxTilePixelBytes = 64 * 1024 * 1024;
// A first image at the pixel bound written with no compression at all takes 12 bits a pixel, 24
// MiB, plus one length byte in 255: this leaves room for that, the tables and later images.
inline constexpr std::int64_t kMaxTileFileBytes = 32 * 1024 * 1024;

struct GifTile {
  TileOutcome outcome = TileOutcome::Unreadable;
  int width = 0;  // of the picture: the GIF's screen, or the first image's extent without one
  int height = 0;
  // Premultiplied ARGB, row after row; transparent where the first image does not reach or names
  // its transparent colour. Empty unless the outcome is Tiled.
  std::vector<std::uint32_t> pixels;
  // Pixels the decompressor produced: never more than the first image's area.
  std::int64_t decodedPixels = 0;
};

GifTile DecodeGifTile(std::span<const std::uint8_t> bytes);

}  // namespace vantrel
