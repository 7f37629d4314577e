// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// TilePicture: the background picture that the window lays edge to edge from the top-left corner
// of its client area. The window keeps the picture and paints it with paintTiles on every paint
// event, so the tiles come back when it is uncovered and also cover what an enlarged or maximised
// window shows.
#pragma once

#include <QImage>
#include <QString>

#include "app/background/gif_tile.h"

class QPainter;
class QPixmap;
class QRect;

namespace vantrel {

struct Background {
  QImage picture;  // null unless the outcome is Tiled
  TileOutcome outcome = TileOutcome::NoPath;
};

// Loads the GIF picture at path, by its content whatever its name says, within the bounds of
// gif_tile.h. Every failure leaves the picture null, so the window stays black.
Background TilePicture(const QString& path);

// Fills area (in the painter's coordinates, whose origin is the client area's top-left corner)
// with tiles of picture. A null picture paints nothing.
void paintTiles(QPainter& painter, const QRect& area, const QPixmap& picture);

}  // namespace vantrel
