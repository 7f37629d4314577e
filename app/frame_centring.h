// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window opens centred on its screen's available area, frame included. The frame is the
// window manager's and is known only once the window has been shown: until then the client area is
// centred, and the window moves once when the frame is first reported.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace vantrel {

// The client area of `client` size whose frame, `frame` wide on each side, is centred on
// `available`, to within half a pixel.
QRect CentredClientArea(const QRect& available, const QSize& client, const QMargins& frame);

// Keeps `window` centred from its first show until its frame has been reported once, or for a
// second where no frame is reported, then leaves it where the user puts it.
class FrameCentring : public QObject {
  Q_OBJECT

 public:
  explicit FrameCentring(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Centre();

  static constexpr int kFrameWaitMilliseconds = 1000;

  QWidget* window_;
  QElapsedTimer shown_;
  bool done_ = false;
  bool watchingHandle_ = false;
};

}  // namespace vantrel
