// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/frame_centring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vantrel {

QRect CentredClientArea(const QRect& available, const QSize& client, const QMargins& frame) {
  const QSize outer = client.grownBy(frame);
  const QPoint corner = available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                     (available.height() - outer.height()) / 2);
  return {corner + QPoint(frame.left(), frame.top()), client};
}

FrameCentring::FrameCentring(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
  if (done_) return false;
  QWindow* handle = window_->windowHandle();
  if (watched == window_ && event->type() == QEvent::Show) {
    // The window manager reparents the window into its frame before it lets the window be mapped,
    // so by its first exposure Qt can tell the frame's size.
    if (handle && !watchingHandle_) {
      handle->installEventFilter(this);
      watchingHandle_ = true;
    }
    shown_.start();
    Centre();
  } else if ((watched == handle && event->type() == QEvent::Expose) ||
             (watched == window_ && event->type() == QEvent::WindowActivate)) {
    Centre();
  }
  return false;
}

void FrameCentring::Centre() {
  // A maximised or full-screen window is the window manager's to place.
  if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    done_ = true;
    return;
  }
  const QWindow* handle = window_->windowHandle();
  const QMargins frame = handle ? handle->frameMargins() : QMargins();
  // A window manager that draws no frame has said so by now; from then on the user places the
  // window, and activating it must not bring it back.
  done_ = !frame.isNull() || (shown_.isValid() && shown_.elapsed() > kFrameWaitMilliseconds);
  const QRect place =
      CentredClientArea(window_->screen()->availableGeometry(), window_->size(), frame);
  if (place != window_->geometry()) window_->setGeometry(place);
}

}  // namespace vantrel
