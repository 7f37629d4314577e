// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/window_placement.h"

#include <QGuiApplication>

namespace vantrel {

bool CompositorPlacesWindows() {
  // Qt's Wayland plugins are all named "wayland" or "wayland-" something ("wayland-egl").
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace vantrel
