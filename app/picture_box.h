// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A picture box: shows a picture at its top left and sizes itself to it, plus its border; with the
// keyboard focus it draws a frame round the picture.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace vantrel {

class PictureBox : public QLabel {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
