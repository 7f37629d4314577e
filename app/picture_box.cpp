#include "app/picture_box.h"

#include <QPainter>

namespace vantrel {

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
}

}  // namespace vantrel
