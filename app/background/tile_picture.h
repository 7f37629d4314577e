// TilePicture: the background picture that the window lays edge to edge from the top-left corner
// of its client area. The window keeps the picture and paints it with paintTiles on every paint
// event, so the tiles come back when it is uncovered and also cover what an enlarged or maximised
// window shows.
#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QPixmap;
class QRect;

namespace vantrel {

enum class TileOutcome {
  Tiled,       // the picture was loaded
  NoPath,      // the path is empty: nothing happens
  NotAFile,    // missing, a directory, a pipe or device, a dangling link or a link loop
  Unreadable,  // cannot be opened, or is no picture Qt can decode
  Empty,       // zero width or height
  TooLarge,    // beyond the bounds below, so never decoded
};

struct Background {
  QImage picture;  // null unless the outcome is Tiled
  TileOutcome outcome = TileOutcome::NoPath;
};

// Bounds on what is loaded: a tile is far smaller than a screen, so anything beyond is taken for a
// damaged or hostile file rather than decoded into hundreds of megabytes.
inline constexpr int kMaxTileSide = 4096;
inline constexpr qint64 kMaxTileFileBytes = 16 * 1024 * 1024;

// Loads the picture at path. Every failure leaves the picture null, so the window stays black.
Background TilePicture(const QString& path);

// Fills area (in the painter's coordinates, whose origin is the client area's top-left corner)
// with tiles of picture. A null picture paints nothing.
void paintTiles(QPainter& painter, const QRect& area, const QPixmap& picture);

}  // namespace vantrel
