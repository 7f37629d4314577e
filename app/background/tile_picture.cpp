#include "app/background/tile_picture.h"

#include <QBrush>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace vantrel {
namespace {

constexpr int kAllocationLimitMegabytes =
    static_cast<int>(4LL * kMaxTileSide * kMaxTileSide / (1024 * 1024));

bool withinBounds(const QSize& size) {
  return size.width() <= kMaxTileSide && size.height() <= kMaxTileSide;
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
  QImageReader reader(&file);
  reader.setAllocationLimit(kAllocationLimitMegabytes);
  // The header's size is checked before a single pixel is decoded.
  const QSize declared = reader.size();
  if (declared.isValid() && declared.isEmpty()) return {{}, TileOutcome::Empty};
  if (declared.isValid() && !withinBounds(declared)) return {{}, TileOutcome::TooLarge};
  // The allocation limit catches what the header does not tell, such as a GIF whose screen is far
  // larger than its image.
  const QImage picture = reader.read();
  if (picture.isNull()) return {{}, TileOutcome::Unreadable};
  if (picture.size().isEmpty()) return {{}, TileOutcome::Empty};
  if (!withinBounds(picture.size())) return {{}, TileOutcome::TooLarge};
  return {picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), TileOutcome::Tiled};
}

void paintTiles(QPainter& painter, const QRect& area, const QPixmap& picture) {
  if (picture.isNull()) return;
  // A texture brush repeats the picture from the painter's origin in one fill, however small the
  // picture: a 1 by 1 tile costs no more than a large one.
  painter.fillRect(area, QBrush(picture));
}

}  // namespace vantrel
