// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// A message for the user, and the one way the window shows it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vantrel {

// The window's caption, and the title of a message that has none of its own.
inline constexpr char kProgramTitle[] = "Vantrel";

struct Message {
  QString title;
  QString text;
  bool operator==(const Message&) const = default;
};

// Every message of the window goes through one of these, so tests can record them instead of
// running a modal loop.
using ShowMessage = std::function<void(const Message&)>;

// A modal box with the message, one OK button and no icon.
void ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace vantrel
