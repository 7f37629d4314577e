// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/message.h"

#include <QMessageBox>

namespace vantrel {

void ShowMessageBox(QWidget* parent, const Message& message) {
  QMessageBox box(QMessageBox::NoIcon, message.title, message.text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace vantrel
