// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/background/tile_picture.h"

#include <QBrush>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <span>

namespace vantrel {
namespace {

// The image shares the decoded pixels instead of copying up to 64 MiB of them.
QImage imageOf(GifTile tile) {
  auto* pixels = new std::vector<std::uint32_t>(std::move(tile.pixels));
  return QImage(
      reinterpret_cast<uchar*>(pixels->data()), tile.width, tile.height,
      static_cast<qsizetype>(tile.width) * 4, QImage::Format_ARGB32_Premultiplied,
      [](void* held) { delete static_cast<std::vector<std::uint32_t>*>(held); }, pixels);
}

}  // namespace

Background TilePicture(const QString& path) {
  if (path.isEmpty()) return {{}, TileOutcome::NoPath};
  // The type is read (through links) before anything is opened: opening a named pipe would block
  // start-up until someone writes to it, and a link loop or a directory is no picture at all.
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return {{}, TileOutcome::NotAFile};
  if (info.size() > kMaxTileFileBytes) return {{}, TileOutcome::TooLarge};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, TileOutcome::Unreadable};
  // Read once, within the bound above, however the file changes meanwhile.
  const QByteArray bytes = file.read(kMaxTileFileBytes);
  GifTile tile = DecodeGifTile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
  if (tile.outcome != TileOutcome::Tiled) return {{}, tile.outcome};
  return {imageOf(std::move(tile)), TileOutcome::Tiled};
}

void paintTiles(QPainter& painter, const QRect& area, const QPixmap& picture) {
  if (picture.isNull()) return;
  // A texture brush repeats the picture from the painter's origin in one fill, however small the
  // picture: a 1 by 1 tile costs no more than a large one.
  painter.fillRect(area, QBrush(picture));
}

}  // namespace vantrel
