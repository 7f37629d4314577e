// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/animation/emblem_animation.h"

#include <QLabel>

#include "app/controls.h"

namespace vantrel {
namespace {

ImageList builtInList(int number) {
  return loadImageList(QStringLiteral(":/ImageList%1").arg(number), kFrameCount)
      .value_or(ImageList());
}

// Shows the picture at the box's top left and fits the box to it plus its border.
void showFitted(QLabel& box, const QPixmap& picture) {
  if (picture.isNull()) {
    box.clear();
    return;
  }
  box.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box.setPixmap(picture);
  const int border = 2 * box.frameWidth();
  box.resize(picture.width() + border, picture.height() + border);
}

}  // namespace

EmblemAnimation::EmblemAnimation(QLabel* globeBox, QLabel* radarBox, QLabel* hexDigitsBox,
                                 QObject* parent)
    : QObject(parent),
      emblems_{{{globeBox, builtInList(1)},
                {radarBox, builtInList(2)},
                {hexDigitsBox, builtInList(3)}}} {
  frameTimer_.setObjectName(QString::fromLatin1(controls::kAnimationTimer.name));
  frameTimer_.setInterval(kFrameMilliseconds);
  connect(&frameTimer_, &QTimer::timeout, this, &EmblemAnimation::ShowNextFrame);
  frameTimer_.start();
}

const ImageList& EmblemAnimation::imageList(int number) const {
  return emblems_.at(static_cast<std::size_t>(number - 1)).list;
}

void EmblemAnimation::ShowNextFrame() {
  frameIndex_ = static_cast<std::int16_t>(frameIndex_ % kFrameCount + 1);
  for (const Emblem& emblem : emblems_)
    if (emblem.box != nullptr) showFitted(*emblem.box, emblem.list.image(frameIndex_));
}

}  // namespace vantrel
