// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace vantrel::pictures {
namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, MapDeleter> colourMap(const Palette& palette) {
  std::unique_ptr<ColorMapObject, MapDeleter> map(
      GifMakeMapObject(static_cast<int>(palette.size()), nullptr));
  if (!map) return map;
  for (std::size_t i = 0; i < palette.size(); ++i)
    map->Colors[i] = GifColorType{palette[i].red, palette[i].green, palette[i].blue};
  return map;
}

bool writeImage(GifFileType* gif, const IndexedPicture& picture, const ColorMapObject* map) {
  const Canvas& canvas = picture.canvas;
  if (EGifPutScreenDesc(gif, canvas.width, canvas.height, 8, 0, map) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, canvas.width, canvas.height, false, nullptr) != GIF_OK)
    return false;
  // EGifPutLine takes a writable row, so each row goes through a copy.
  std::vector<GifPixelType> row(static_cast<std::size_t>(canvas.width));
  for (int y = 0; y < canvas.height; ++y) {
    const auto start = canvas.pixels.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width;
    std::copy(start, start + canvas.width, row.begin());
    if (EGifPutLine(gif, row.data(), canvas.width) != GIF_OK) return false;
  }
  return true;
}

}  // namespace

GifBytes encodeGif87a(const IndexedPicture& picture) {
  GifBytes result;
  GifFileType* gif = EGifOpen(&result.bytes, appendBytes, &result.error);
  if (gif == nullptr) return result;
  EGifSetGifVersion(gif, false);
  const auto map = colourMap(picture.palette);
  const bool written = map && writeImage(gif, picture, map.get());
  const int writeError = written ? 0 : (map ? gif->Error : E_GIF_ERR_NOT_ENOUGH_MEM);
  int closeError = 0;
  const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
  result.error = writeError != 0 ? writeError : (closed ? 0 : closeError);
  if (result.error != 0) result.bytes.clear();
  return result;
}

}  // namespace vantrel::pictures
