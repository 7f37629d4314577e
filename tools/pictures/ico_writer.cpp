// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/ico_writer.h"

#include "tools/pictures/icon.h"

namespace vantrel::pictures {
namespace {

constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kPaletteBytes = 16 * 4;

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

std::uint32_t imageBytes(const Canvas& image) {
  const auto height = static_cast<std::uint32_t>(image.height);
  return kInfoHeaderBytes + kPaletteBytes + height * rowBytes(image.width, 4) +
         height * rowBytes(image.width, 1);
}

void putImage(std::vector<std::uint8_t>& out, const Canvas& image) {
  const auto height = static_cast<std::uint32_t>(image.height);
  put32(out, kInfoHeaderBytes);
  put32(out, static_cast<std::uint32_t>(image.width));
  put32(out, 2 * height);  // colour rows and mask rows together
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);
  put32(out, height * (rowBytes(image.width, 4) + rowBytes(image.width, 1)));
  put32(out, 0);
  put32(out, 0);
  put32(out, 16);
  put32(out, 0);
  for (const Rgb& colour : iconColours()) {
    out.push_back(colour.blue);
    out.push_back(colour.green);
    out.push_back(colour.red);
    out.push_back(0);
  }
  // Rows bottom up, first the colours, then the mask in which 1 is transparent.
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes(image.width, 4), 0);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t index = image.at(x, y) == kIconTransparent ? 0 : image.at(x, y);
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes(image.width, 1), 0);
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) == kIconTransparent)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::vector<std::uint8_t> encodeIco(const std::vector<Canvas>& images) {
  std::vector<std::uint8_t> out;
  std::uint32_t offset = kDirectoryBytes + kEntryBytes * static_cast<std::uint32_t>(images.size());
  std::uint32_t total = offset;
  for (const Canvas& image : images) total += imageBytes(image);
  out.reserve(total);
  put16(out, 0);
  put16(out, 1);  // an icon, not a cursor
  put16(out, static_cast<std::uint32_t>(images.size()));
  for (const Canvas& image : images) {
    out.push_back(static_cast<std::uint8_t>(image.width));  // 256 is written as 0
    out.push_back(static_cast<std::uint8_t>(image.height));
    out.push_back(16);
    out.push_back(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, imageBytes(image));
    put32(out, offset);
    offset += imageBytes(image);
  }
  for (const Canvas& image : images) putImage(out, image);
  return out;
}

}  // namespace vantrel::pictures
