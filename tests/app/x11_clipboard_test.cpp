// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window against another program's clipboard on a real X server: what xclip puts there is
// pasted byte for byte (Qt's own reading drops a trailing NUL), and Copy gives it back to xclip.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "app/text_box.h"
#include "tests/app/window_fixture.h"

namespace {

using vantrel::testing::RecordingWindow;

constexpr int kPatienceMs = 10000;

// Runs xclip with `arguments`, feeding it `input`, while the window keeps answering X.
QByteArray Xclip(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + arguments);
  if (!xclip.waitForStarted()) qFatal("xclip does not start");
  xclip.write(input);
  xclip.closeWriteChannel();
  QByteArray output;
  QElapsedTimer timer;
  timer.start();
  while (xclip.state() != QProcess::NotRunning && timer.elapsed() < kPatienceMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    xclip.waitForFinished(20);
    output += xclip.readAllStandardOutput();
  }
  output += xclip.readAllStandardOutput();
  return output;
}

}  // namespace

class X11ClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server");
  }

  void pasteRot13CopyKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("rot13");
    QTest::newRow("a trailing NUL, which Qt's reading drops")
        << QByteArray("abc\0", 4) << QByteArray("NOP\0", 4);
    QTest::newRow("two trailing NULs, which came as one")
        << QByteArray("\0\0", 2) << QByteArray("\0\0", 2);
    QTest::newRow("NULs inside and at the end, and a character beyond one byte")
        << QByteArray("a\0\xE2\x82\xACz\0", 7) << QByteArray("N\0\xE2\x82\xACM\0", 7);
    // Over the size X hands over in one piece, so it comes in increments.
    QTest::newRow("4 MB ending in NUL") << QByteArray("hello\n\0", 7).repeated(600'000)
                                        << QByteArray("URYYB\n\0", 7).repeated(600'000);
  }
  void pasteRot13CopyKeepsEveryByte() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, rot13);
    QStringList messages;
    const auto window = RecordingWindow(messages);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Xclip({"-t", "UTF8_STRING", "-i"}, given);
    QTest::qWait(100);  // the window hears that it no longer owns the clipboard
    window->findChild<QPushButton*>("Command1")->click();
    const QString pasted = window->findChild<vantrel::TextBox*>("Text1")->text();
    QCOMPARE(pasted.size(), QString::fromUtf8(given).size());
    QCOMPARE(pasted.toUtf8(), given);
    window->findChild<QPushButton*>("Command5")->click();
    window->findChild<QPushButton*>("Command2")->click();
    QCOMPARE(Xclip({"-t", "UTF8_STRING", "-o"}), rot13);
    QVERIFY(messages.isEmpty());
  }
};

QTEST_MAIN(X11ClipboardTest)
#include "x11_clipboard_test.moc"
