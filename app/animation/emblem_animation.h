// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The emblem animation: every 100 ms its timer advances frameIndex through 1 to 8 and round
// again, and the globe, radar and hexadecimal-digits boxes show that picture of ImageList1,
// ImageList2 and ImageList3, each fitted to its picture plus its border. It is decoration: nothing
// else reads or changes it.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>

#include "app/animation/image_list.h"

class QLabel;

namespace vantrel {

inline constexpr int kFrameCount = 8;
inline constexpr int kFrameMilliseconds = 100;

class EmblemAnimation : public QObject {
  Q_OBJECT

 public:
  // Loads the three built-in lists and starts the timer. The picture boxes keep their size and
  // show nothing until the first tick.
  EmblemAnimation(QLabel* globeBox, QLabel* radarBox, QLabel* hexDigitsBox,
                  QObject* parent = nullptr);

  // 0 before the first tick, then 1 to 8.
  int frameIndex() const { return frameIndex_; }
  const QTimer& timer() const { return frameTimer_; }
  // ImageList1 to ImageList3, by number; empty if its pictures did not load.
  const ImageList& imageList(int number) const;

 public slots:
  // The frame step, run by each tick of the timer.
  void ShowNextFrame();

 private:
  struct Emblem {
    QLabel* box;
    ImageList list;
  };

  std::array<Emblem, 3> emblems_;
  std::int16_t frameIndex_ = 0;
  QTimer frameTimer_;
};

}  // namespace vantrel
