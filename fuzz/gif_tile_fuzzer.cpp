// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The background picture's decoder on arbitrary bytes: it always decides, never decodes more
// pixels than the first image holds (however many images, clear codes or bytes follow), and a
// picture it accepts is a whole GIF by an independent reading of its blocks, as large as its
// screen, with nothing drawn outside the first image.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/background/gif_tile.h"
#include "fuzz/check.h"
#include "tests/pictures/gif_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const vantrel::GifTile tile = vantrel::DecodeGifTile(bytes);
  const vantrel::testing::GifLayout layout =
      vantrel::testing::readGifLayout(std::vector<std::uint8_t>(data, data + size));

  const std::int64_t firstArea = layout.images > 0 ? std::int64_t{layout.width} * layout.height : 0;
  FUZZ_CHECK(tile.decodedPixels >= 0 && tile.decodedPixels <= firstArea);

  const std::string_view start(reinterpret_cast<const char*>(data), size < 6 ? size : 6);
  const bool gifSignature = start == "GIF87a" || start == "GIF89a";
  FUZZ_CHECK((tile.outcome == vantrel::TileOutcome::NotAGif) == !gifSignature);

  if (tile.outcome != vantrel::TileOutcome::Tiled) {
    FUZZ_CHECK(tile.pixels.empty());
    return 0;
  }
  FUZZ_CHECK(layout.error.empty() && layout.images >= 1);
  FUZZ_CHECK(tile.decodedPixels == firstArea);
  const bool screen = layout.screenWidth > 0 && layout.screenHeight > 0;
  FUZZ_CHECK(tile.width == (screen ? layout.screenWidth : layout.left + layout.width));
  FUZZ_CHECK(tile.height == (screen ? layout.screenHeight : layout.top + layout.height));
  FUZZ_CHECK(tile.width > 0 && tile.height > 0);
  FUZZ_CHECK(4 * std::int64_t{tile.width} * tile.height <= vantrel::kMaxTilePixelBytes);
  FUZZ_CHECK(tile.pixels.size() == static_cast<std::size_t>(tile.width) * tile.height);
  // Outside the first image the picture is transparent; inside, every pixel is either
  // transparent or an opaque colour of a table.
  for (int y = 0; y < tile.height; ++y) {
    for (int x = 0; x < tile.width; ++x) {
      const std::uint32_t pixel = tile.pixels[static_cast<std::size_t>(y) * tile.width + x];
      const bool inside = x >= layout.left && x < layout.left + layout.width && y >= layout.top &&
                          y < layout.top + layout.height;
      FUZZ_CHECK(inside ? (pixel == 0 || pixel >> 24 == 0xFF) : pixel == 0);
    }
  }
  return 0;
}
