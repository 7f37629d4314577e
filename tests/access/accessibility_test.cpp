// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// What assistive technology reads from the window, through QAccessible as a screen reader would:
// names, descriptions, roles and the label relations of every control.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "app/controls.h"
#include "app/picture_box.h"
#include "app/vantrel.h"

namespace {

namespace controls = vantrel::controls;

QAccessibleInterface* Interface(const QWidget& window, const QString& name) {
  auto* control = window.findChild<QWidget*>(name);
  return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = new vantrel::Vantrel([](const vantrel::Message&) {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void cleanup() { delete window_; }

  void controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("labelledBy");  // the label reported as naming it, or none
    const auto row = [](const char* control, QAccessible::Role role, const char* name,
                        const char* description, const char* labelledBy) {
      QTest::newRow(control) << QString::fromLatin1(control) << int(role)
                             << QString::fromLatin1(name) << QString::fromLatin1(description)
                             << QString::fromLatin1(labelledBy);
    };
    // The boxes carry no caption of their own: only the buddy label can name them.
    row(controls::kKeywordBox.name, QAccessible::EditableText, "Keyword:", "",
        controls::kKeywordCaption.name);
    row(controls::kInputBox.name, QAccessible::EditableText,
        "Input: (Enter the text to encipher/decipher here)", "", controls::kInputCaption.name);
    row(controls::kOutputBox.name, QAccessible::EditableText, "Output:", "",
        controls::kOutputCaption.name);
    // Buttons are named by their captions and described by the label standing under them.
    row(controls::kPasteButton.name, QAccessible::Button, "Paste", "From Clipboard", "");
    row(controls::kCopyButton.name, QAccessible::Button, "Copy", "To Clipboard", "");
    row(controls::kEncipherButton.name, QAccessible::Button, "Encipher", "Using Keyword", "");
    row(controls::kDecipherButton.name, QAccessible::Button, "Decipher", "Using Keyword", "");
    row(controls::kRot13Button.name, QAccessible::Button, "ROT13", "(No Keyword)", "");
    row(controls::kRc4EncipherButton.name, QAccessible::Button, "RC4 Encipher", "With Keyword", "");
    row(controls::kRc4DecipherButton.name, QAccessible::Button, "RC4 Decipher", "With Keyword", "");
    // Pictures are graphics marked as decoration, named by what they show.
    row(controls::kBackgroundBox.name, QAccessible::Graphic, "Background picture", "Decoration",
        "");
    row(controls::kGlobeBox.name, QAccessible::Graphic, "Turning globe", "Decoration", "");
    row(controls::kRadarBox.name, QAccessible::Graphic, "Radar screen", "Decoration", "");
    row(controls::kHexDigitsBox.name, QAccessible::Graphic, "Scrolling hexadecimal digits",
        "Decoration", "");
  }
  void controls() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, labelledBy);
    QAccessibleInterface* accessible = Interface(*window_, control);
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QStringList labels;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
      labels << other->object()->objectName();
    QCOMPARE(labels, labelledBy.isEmpty() ? QStringList() : QStringList{labelledBy});
  }

  // The role must not wait for the animation's first frame, nor change when a frame arrives.
  void pictureStaysAGraphicWithAndWithoutAFrame() {
    vantrel::PictureBox* picture = window_->Picture(2);
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
    QPixmap frame(47, 19);
    frame.fill(Qt::green);
    picture->SetPicture(frame);
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
  }

  // Every child a screen reader can reach has a name: nothing is announced as a bare role.
  void everyControlHasAName() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vantrel"));
    QVERIFY(window->childCount() >= 24);  // 3 boxes, 7 buttons, 10 labels, 4 pictures
    for (int n = 0; n < window->childCount(); ++n) {
      QAccessibleInterface* child = window->child(n);
      QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
               qPrintable(child->object()->objectName()));
    }
  }

 private:
  vantrel::Vantrel* window_ = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
