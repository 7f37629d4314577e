// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/background/gif_tile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/background/gif_bytes.h"
#include "app/background/lzw_decode.h"

namespace vantrel {
namespace {

constexpr std::int64_t kMaxTilePixels = kMaxTilePixelBytes / 4;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kGraphicControl = 0xF9;

GifTile refused(TileOutcome outcome, std::int64_t decodedPixels = 0) {
  GifTile tile;
  tile.outcome = outcome;
  tile.decodedPixels = decodedPixels;
  return tile;
}

std::size_t tableBytes(std::uint8_t packed) { return 3u * (2u << (packed & 7)); }

// Indices past the end of the table, or without any table, show as the window's black.
std::array<std::uint32_t, 256> coloursOf(std::span<const std::uint8_t> table, int transparent) {
  std::array<std::uint32_t, 256> colours;
  colours.fill(0xFF000000u);
  for (std::size_t n = 0; n < table.size() / 3; ++n)
    colours[n] = 0xFF000000u | static_cast<std::uint32_t>(table[3 * n]) << 16 |
                 static_cast<std::uint32_t>(table[3 * n + 1]) << 8 | table[3 * n + 2];
  if (transparent >= 0) colours[static_cast<std::size_t>(transparent)] = 0;
  return colours;
}

// The row of the image that the stream's row n holds: an interlaced image sends every eighth row
// from 0, then from 4, every fourth from 2, and every second from 1.
std::vector<int> rowsInStreamOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int row = 0; row < height; ++row) rows.push_back(row);
    return rows;
  }
  for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
    for (int row = start; row < height; row += step) rows.push_back(row);
  return rows;
}

// What follows the first image, passed over up to the trailer so that a file cut short is seen.
bool restIsWhole(GifBytes& in) {
  for (;;) {
    const auto introducer = in.byte();
    if (!introducer) return false;
    if (*introducer == kTrailer) return true;
    if (*introducer == kExtension) {
      if (!in.skip(1) || !in.skipSubBlocks()) return false;
    } else if (*introducer == kImage) {
      if (!in.skip(8)) return false;
      const auto flags = in.byte();
      if (!flags || ((*flags & 0x80) && !in.skip(tableBytes(*flags)))) return false;
      if (!in.skip(1) || !in.skipSubBlocks()) return false;
    } else {
      return false;
    }
  }
}

struct Screen {
  int width = 0;
  int height = 0;
  std::span<const std::uint8_t> table;
};

GifTile firstImage(GifBytes& in, const Screen& screen, int transparent) {
  const auto left = in.word(), top = in.word(), width = in.word(), height = in.word();
  const auto flags = in.byte();
  if (!left || !top || !width || !height || !flags) return refused(TileOutcome::Unreadable);
  std::span<const std::uint8_t> table = screen.table;
  if (*flags & 0x80) {
    table = in.take(tableBytes(*flags));
    if (table.empty()) return refused(TileOutcome::Unreadable);
  }
  // A screen of no size is taken to be as large as what the image covers of it.
  const bool hasScreen = screen.width > 0 && screen.height > 0;
  const int pictureWidth = hasScreen ? screen.width : *left + *width;
  const int pictureHeight = hasScreen ? screen.height : *top + *height;
  if (*width == 0 || *height == 0 || pictureWidth == 0 || pictureHeight == 0)
    return refused(TileOutcome::Empty);
  // Decided from the numbers alone, before anything is allocated or decoded.
  if (std::int64_t{*width} * *height > kMaxTilePixels ||
      std::int64_t{pictureWidth} * pictureHeight > kMaxTilePixels)
    return refused(TileOutcome::TooLarge);
  const auto minimumCodeSize = in.byte();
  if (!minimumCodeSize || *minimumCodeSize < 1 || *minimumCodeSize > 8)
    return refused(TileOutcome::Unreadable);

  std::vector<std::uint8_t> indices;
  const LzwDecoded decoded =
      DecodeLzw(in, *minimumCodeSize, static_cast<std::size_t>(*width) * *height, indices);
  const auto decodedPixels = static_cast<std::int64_t>(decoded.produced);
  if (decoded.result != LzwResult::Complete || !restIsWhole(in))
    return refused(TileOutcome::Unreadable, decodedPixels);

  GifTile tile;
  tile.outcome = TileOutcome::Tiled;
  tile.width = pictureWidth;
  tile.height = pictureHeight;
  tile.decodedPixels = decodedPixels;
  tile.pixels.assign(static_cast<std::size_t>(pictureWidth) * pictureHeight, 0u);
  const auto colours = coloursOf(table, transparent);
  const std::vector<int> rows = rowsInStreamOrder(*height, *flags & 0x40);
  // Only the part of the image inside the picture is kept.
  const int shown = std::clamp(pictureWidth - *left, 0, *width);
  for (int n = 0; n < *height; ++n) {
    const int y = *top + rows[static_cast<std::size_t>(n)];
    if (y >= pictureHeight || shown == 0) continue;
    const std::uint8_t* from = indices.data() + static_cast<std::size_t>(n) * *width;
    std::uint32_t* to = tile.pixels.data() + static_cast<std::size_t>(y) * pictureWidth + *left;
    for (int x = 0; x < shown; ++x) to[x] = colours[from[x]];
  }
  return tile;
}

}  // namespace

GifTile DecodeGifTile(std::span<const std::uint8_t> bytes) {
  GifBytes in(bytes);
  const auto signature = in.take(6);
  const auto is = [&signature](const char* text) {
    return std::equal(signature.begin(), signature.end(), text);
  };
  if (signature.size() != 6 || !(is("GIF87a") || is("GIF89a")))
    return refused(TileOutcome::NotAGif);
  Screen screen;
  const auto width = in.word(), height = in.word();
  const auto packed = in.byte();
  if (!width || !height || !packed || !in.skip(2)) return refused(TileOutcome::Unreadable);
  screen.width = *width;
  screen.height = *height;
  if (*packed & 0x80) {
    screen.table = in.take(tableBytes(*packed));
    if (screen.table.empty()) return refused(TileOutcome::Unreadable);
  }
  // The last graphic control block before the image names its transparent colour.
  int transparent = -1;
  for (;;) {
    const auto introducer = in.byte();
    if (!introducer) return refused(TileOutcome::Unreadable);
    if (*introducer == kImage) return firstImage(in, screen, transparent);
    if (*introducer != kExtension) return refused(TileOutcome::Unreadable);  // or no image
    const auto label = in.byte();
    if (!label) return refused(TileOutcome::Unreadable);
    if (*label == kGraphicControl) {
      const auto length = in.byte();
      const auto block = in.take(length.value_or(0));
      if (!length || block.size() != *length) return refused(TileOutcome::Unreadable);
      if (*length >= 4) transparent = (block[0] & 1) ? block[3] : -1;
      if (*length > 0 && !in.skipSubBlocks()) return refused(TileOutcome::Unreadable);
    } else if (!in.skipSubBlocks()) {
      return refused(TileOutcome::Unreadable);
    }
  }
}

}  // namespace vantrel
