// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window's real message boxes under a compositor: each one modal, tied to the window so the
// compositor keeps it in front, given the keyboard focus, and the keyword warning leaving the
// program running with the focus back in the keyword box.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "app/text_box.h"
#include "app/vantrel.h"
#include "tests/app/window_fixture.h"

namespace {

const QString kKeywordWarning =
    QStringLiteral("Warning|Keyword must have at least 5 unique letters.");
const QString kHexWarning = QStringLiteral("Vantrel|Error in Hex string! (4 )");

// What one box looked like while it was open.
struct SeenBox {
  QString message;  // "title|text"
  bool modal = false;
  bool overWindow = false;  // its transient parent is the window, which keeps it in front
  bool focused = false;     // the compositor gave it the keyboard focus
  bool windowShown = false;
};

// Answers every message box that opens with OK, after noting how it stood.
class BoxAnswerer : public QObject {
 public:
  explicit BoxAnswerer(QWidget* window) : window_(window) {
    connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_.start(20);
  }
  QList<SeenBox> seen;

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const bool focused = QApplication::activeWindow() == box;
    // Give the compositor a moment to hand over the focus, but answer in any case.
    if (!focused && waited_++ < 250) return;
    waited_ = 0;
    seen.append(
        {box->windowTitle() + QLatin1Char('|') + box->text(),
         box->isModal() && box->windowModality() != Qt::NonModal,
         box->windowHandle() && box->windowHandle()->transientParent() == window_->windowHandle(),
         focused, window_->isVisible()});
    box->button(QMessageBox::Ok)->click();
  }
  QWidget* window_;
  QTimer timer_;
  int waited_ = 0;
};

}  // namespace

class WaylandMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland")); }

  void init() {
    window_ = std::make_unique<vantrel::Vantrel>();  // the program's own message boxes
    window_->show();
    QVERIFY(vantrel::testing::WaitUntilActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void warnings_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Encipher: four distinct letters") << "Command3"
                                                     << "abcd"
                                                     << "text" << QStringList{kKeywordWarning};
    QTest::newRow("Decipher: an empty keyword") << "Command4"
                                                << ""
                                                << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Encipher: four letters or digits") << "RC4Encipher"
                                                          << "a-b c!d"
                                                          << "text" << QStringList{kKeywordWarning};
    QTest::newRow("RC4 Decipher: the hex message, then the keyword warning")
        << "RC4Decipher"
        << "ab"
        << "4F 4 " << QStringList{kHexWarning, kKeywordWarning};
  }
  // Every box is modal and in front with the focus; after the keyword warning the program goes on
  // with what the user typed, and the compositor gives the focus back to the keyword box.
  void warnings() {
    QFETCH(QString, button);
    QFETCH(QString, keyword);
    QFETCH(QString, input);
    QFETCH(QStringList, expected);
    auto* keywordBox = window_->findChild<QLineEdit*>("Text3");
    auto* inputBox = window_->findChild<vantrel::TextBox*>("Text1");
    auto* outputBox = window_->findChild<vantrel::TextBox*>("Text2");
    keywordBox->setText(keyword);
    inputBox->setText(input);
    outputBox->setText(QStringLiteral("kept"));
    inputBox->setFocus();

    BoxAnswerer answerer(window_.get());
    QTest::mouseClick(window_->findChild<QPushButton*>(button), Qt::LeftButton);

    QStringList messages;
    for (const SeenBox& box : answerer.seen) {
      messages << box.message;
      QVERIFY2(box.modal, qPrintable(box.message));
      QVERIFY2(box.overWindow, qPrintable(box.message));
      QVERIFY2(box.focused, qPrintable(box.message));
      QVERIFY2(box.windowShown, qPrintable(box.message));
    }
    QCOMPARE(messages, expected);
    QVERIFY(window_->isVisible());
    QCOMPARE(inputBox->text(), input);
    QCOMPARE(outputBox->text(), QStringLiteral("kept"));
    QCOMPARE(keywordBox->text(), keyword);
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QCOMPARE(QApplication::focusWidget(), keywordBox);

    // Still a working program: the next command runs.
    keywordBox->setText(QStringLiteral("zebra"));
    QTest::mouseClick(window_->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), expected.size());
    QVERIFY(outputBox->text() != QStringLiteral("kept"));
  }

 private:
  std::unique_ptr<vantrel::Vantrel> window_;
};

QTEST_MAIN(WaylandMessagesTest)
#include "wayland_messages_test.moc"
