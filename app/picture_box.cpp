// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/picture_box.h"

#include <QPainter>
#include <QPen>

namespace vantrel {
namespace {

// The box takes the focus on its way through the Tab order. Over a moving picture a style's thin
// dotted focus line, which some styles draw only after a key press, is easily missed.
void DrawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour) {
  constexpr qreal kWidth = 2;
  QPen pen(colour, kWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal half = kWidth / 2;
  painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  setPixmap(picture);
  const int border = 2 * frameWidth();
  resize(picture.width() + border, picture.height() + border);
}

// QLabel smooths a picture it enlarges for a high-density screen; the frames are pixel art, so each
// picture pixel is drawn as a sharp block instead.
void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setClipRect(contentsRect());
  painter.drawPixmap(contentsRect().topLeft(), pixmap());
  if (hasFocus()) DrawFocusFrame(painter, contentsRect(), palette().color(QPalette::Highlight));
}

}  // namespace vantrel
