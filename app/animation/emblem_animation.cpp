#include "app/animation/emblem_animation.h"

#include <QLabel>

namespace vantrel {
namespace {

ImageList builtInList(int number) {
  return loadImageList(QStringLiteral(":/ImageList%1").arg(number), kFrameCount)
      .value_or(ImageList());
}

// Shows the picture at the box's top left and fits the box to it plus its border.
void show(QLabel& box, const QPixmap& picture) {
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

EmblemAnimation::EmblemAnimation(QLabel* picture2, QLabel* picture3, QLabel* picture4,
                                 QObject* parent)
    : QObject(parent),
      emblems_{
          {{picture2, builtInList(1)}, {picture3, builtInList(2)}, {picture4, builtInList(3)}}} {
  Timer1_.setObjectName(QStringLiteral("Timer1"));
  Timer1_.setInterval(kFrameMilliseconds);
  connect(&Timer1_, &QTimer::timeout, this, &EmblemAnimation::Timer1_Timer);
  Timer1_.start();
}

const ImageList& EmblemAnimation::imageList(int number) const {
  return emblems_.at(static_cast<std::size_t>(number - 1)).list;
}

void EmblemAnimation::Timer1_Timer() {
  frameIndex_ = static_cast<std::int16_t>(frameIndex_ % kFrameCount + 1);
  for (const Emblem& emblem : emblems_)
    if (emblem.box != nullptr) show(*emblem.box, emblem.list.image(frameIndex_));
}

}  // namespace vantrel
