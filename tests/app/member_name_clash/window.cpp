// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT
//
// Not built: the fault that the member name check must find, as it once stood in the window.
#include <QIcon>
#include <QWidget>

namespace {

QIcon windowIcon() { return QIcon(QStringLiteral(":/icon.png")); }

}  // namespace

class Window : public QWidget {
 public:
  Window();
};

Window::Window() { setWindowIcon(windowIcon()); }
