// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "app/controls.h"
#include "app/picture_box.h"

namespace vantrel {
namespace {

const QString kDecoration = QStringLiteral("Decoration");

// A picture box is a graphic whether or not it holds a frame yet; as a QLabel it would count as
// static text until the animation's first tick.
QAccessibleInterface* PictureBoxInterface(const QString& key, QObject* object) {
  if (key != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
  auto* picture = qobject_cast<PictureBox*>(object);
  return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

template <typename Widget>
Widget& Child(QWidget& window, const controls::Control& row) {
  auto* child = window.findChild<Widget*>(QString::fromLatin1(row.name));
  Q_ASSERT(child);
  return *child;
}

}  // namespace

void DescribeControls(QWidget& window) {
  // Before any interface of a picture box is asked for and cached.
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(PictureBoxInterface);
    return true;
  }();

  using controls::Kind;
  for (const controls::Control* row : controls::kOnWindow) {
    QWidget& control = Child<QWidget>(window, *row);
    switch (row->kind) {
      case Kind::KeywordBox:
      case Kind::TextBox:
        // The label above each box names it, as its buddy.
        Child<QLabel>(window, *row->label).setBuddy(&control);
        break;
      case Kind::Button:
        // The label under each button says what the button needs.
        control.setAccessibleDescription(Child<QLabel>(window, *row->label).text());
        break;
      case Kind::Picture:
      case Kind::HiddenPicture:
        control.setAccessibleName(QString::fromLatin1(row->shows));
        control.setAccessibleDescription(kDecoration);
        break;
      case Kind::Label:
      case Kind::Timer:
        break;
    }
  }
}

}  // namespace vantrel
