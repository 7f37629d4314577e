// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/x11_clipboard.h"

namespace vantrel {

QString ClipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Another program's text on X comes as its own bytes, a trailing NUL included; the window's own
  // text is at hand whole, and must not be asked of X by the thread that would have to answer.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) {
    if (const std::optional<QByteArray> bytes = ReadX11Utf8Clipboard()) {
      return QString::fromUtf8(*bytes);
    }
  }
  return clipboard->text();
}

}  // namespace vantrel
