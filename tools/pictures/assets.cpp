// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "tools/pictures/assets.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImage>

#include "tools/pictures/binary_tile.h"
#include "tools/pictures/gif_writer.h"
#include "tools/pictures/globe.h"
#include "tools/pictures/hex_scroll.h"
#include "tools/pictures/ico_writer.h"
#include "tools/pictures/icon.h"
#include "tools/pictures/radar.h"

namespace vantrel::pictures {
namespace {

constexpr int kDesktopSizes[] = {48, 64, 128, 256};

bool addGif(Assets& assets, const QString& path, const IndexedPicture& picture) {
  const GifBytes gif = encodeGif87a(picture);
  if (gif.error != 0) {
    assets.error = path + ": " + QString::fromUtf8(GifErrorString(gif.error));
    return false;
  }
  assets.files.push_back({path, QByteArray(reinterpret_cast<const char*>(gif.bytes.data()),
                                           static_cast<qsizetype>(gif.bytes.size()))});
  return true;
}

bool addList(Assets& assets, const QString& folder, const std::vector<IndexedPicture>& frames) {
  for (std::size_t n = 0; n < frames.size(); ++n)
    if (!addGif(assets, folder + "/" + QString::number(n + 1) + ".gif", frames[n])) return false;
  return true;
}

bool addPng(Assets& assets, const QString& path, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    assets.error = path + ": the PNG could not be written";
    return false;
  }
  assets.files.push_back({path, bytes});
  return true;
}

bool addIcons(Assets& assets) {
  const std::vector<Canvas> images = {iconCanvas(32), iconCanvas(16)};
  const std::vector<std::uint8_t> ico = encodeIco(images);
  assets.files.push_back({"icons/vantrel.ico", QByteArray(reinterpret_cast<const char*>(ico.data()),
                                                          static_cast<qsizetype>(ico.size()))});
  for (const Canvas& image : images)
    if (!addPng(assets, QString("icons/vantrel-%1.png").arg(image.width), iconImage(image)))
      return false;
  for (int size : kDesktopSizes)
    if (!addPng(assets, QString("icons/vantrel-%1.png").arg(size), smoothIconImage(size)))
      return false;
  return true;
}

}  // namespace

Assets allAssets() {
  Assets assets;
  const bool done = addList(assets, "ImageList1", globeFrames()) &&
                    addList(assets, "ImageList2", radarFrames()) &&
                    addList(assets, "ImageList3", hexScrollFrames()) &&
                    addGif(assets, "binary5.gif", binaryTile()) && addIcons(assets);
  if (!done) assets.files.clear();
  return assets;
}

}  // namespace vantrel::pictures
