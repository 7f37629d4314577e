// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What the window's tests share: text from UTF-16 literals, every code of the character set as
// text, and a shown window whose messages are recorded instead of opening boxes.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "app/vantrel.h"
#include "ciphers/charset/windows1252.h"

namespace vantrel::testing {

inline QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// What RC4 Decipher can write: every code of the character set, CR LF and NUL among them.
inline QString EveryCode() {
  std::string codes(256, '\0');
  for (int code = 0; code < 256; ++code) codes[code] = static_cast<char>(code);
  return Q(charset::ToUtf16(codes));
}

// Waits until `window` has the keyboard focus. Where the platform cannot ask for it (Wayland), the
// compositor hands it over on its own a little after the window is first shown; the window may
// already call itself active then, before the focus has arrived.
inline bool WaitUntilActive(QWidget* window) {
  return QTest::qWaitForWindowExposed(window) &&
         QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// A new window, shown, over an empty clipboard; each message lands in `messages` as
// "title|text". The caller waits for it to be active.
inline std::unique_ptr<Vantrel> RecordingWindow(QStringList& messages) {
  messages.clear();
  auto window = std::make_unique<Vantrel>([&messages](const Message& message) {
    messages << message.title + QLatin1Char('|') + message.text;
  });
  window->show();
  QGuiApplication::clipboard()->clear();
  return window;
}

}  // namespace vantrel::testing
