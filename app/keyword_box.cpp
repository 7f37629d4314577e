// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/keyword_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "app/clipboard_text.h"

namespace vantrel {

KeywordBox::KeywordBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(kLongestKeyword); }

void KeywordBox::InsertFitting(const QString& text) {
  const qsizetype room = maxLength() - (this->text().size() - selectedText().size());
  insert(text.size() > room ? text.left(room) : text);
}

void KeywordBox::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Paste) || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  InsertFitting(ClipboardText());
  event->accept();
}

void KeywordBox::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The middle button pastes the X selection where the button went down.
  if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() || isReadOnly()) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  deselect();
  InsertFitting(clipboard->text(QClipboard::Selection));
  event->accept();
}

void KeywordBox::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  const qsizetype room = maxLength() - (text().size() - selectedText().size());
  if (!data || data->text().size() <= room) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData cut;
  cut.setText(data->text().left(room));
  QDropEvent fitting(event->position(), event->possibleActions(), &cut, event->buttons(),
                     event->modifiers());
  QLineEdit::dropEvent(&fitting);
  event->setDropAction(fitting.dropAction());
  event->setAccepted(fitting.isAccepted());
}

void KeywordBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    action->disconnect();
    connect(action, &QAction::triggered, this, [this] { InsertFitting(ClipboardText()); });
  }
  menu->exec(event->globalPos());
  delete menu;
}

}  // namespace vantrel
