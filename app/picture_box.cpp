#include "app/picture_box.h"

namespace vantrel {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  setPixmap(picture);
  const int border = 2 * frameWidth();
  resize(picture.width() + border, picture.height() + border);
}

}  // namespace vantrel
