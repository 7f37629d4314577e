// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The real program on a real X server: started, typed into with xdotool and photographed with
// import. The X server's root is white, so the window is what is not white on the screen.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "tests/app/screen_pixels.h"
#include "tests/app/x_tool.h"

using namespace vantrel::testing;

namespace {

QString program;    // the vantrel executable
QString outputDir;  // where the screenshots are left for people to look at

QImage Screenshot(const QString& name) {
  const QString path = QDir(outputDir).filePath(name);
  if (!RunXTool(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"), path})) {
    return {};
  }
  return QImage(path);
}

QRect NotWhite(const QImage& shot) {
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void windowOnARealScreen() {
    QProcess vantrel;
    vantrel.start(program, {});
    QVERIFY(vantrel.waitForStarted());
    QVERIFY(RunXTool(QStringLiteral("xdotool"),
                     {"search", "--sync", "--onlyvisible", "--name", "^Vantrel$"}));
    QTest::qWait(500);  // the first paint

    const QImage first = Screenshot(QStringLiteral("window_start.png"));
    QVERIFY(!first.isNull());
    const QRect window = NotWhite(first);
    QCOMPARE(window.size(), kClientArea);
    QVERIFY2((window.center() - first.rect().center()).manhattanLength() <= 2, "centred");
    const QPoint at = window.topLeft();
    // Dark where nothing stands (above the first label, between the input box and Paste, below
    // the RC4 labels), but not all black: the background picture is tiled there.
    for (const QRect empty : kEmptyStrips) {
      QCOMPARE(Count(first, at, empty, Dark), empty.width() * empty.height());
      QVERIFY(Count(first, at, empty, Black) < empty.width() * empty.height());
    }
    QVERIFY(Count(first, at, {8, 16, 433, 17}, Cyan) > 20);    // "Keyword:"
    QCOMPARE(Count(first, at, {10, 90, 420, 115}, Green), 0);  // the empty input box

    // Type into the input box and press ROT13: green text in both boxes.
    const QString x = QString::number(at.x() + 200), y = QString::number(at.y() + 140);
    QVERIFY(RunXTool(QStringLiteral("xdotool"), {"mousemove", "--sync", x, y, "click", "1"}));
    QVERIFY(RunXTool(QStringLiteral("xdotool"), {"type", "--delay", "20", "Hello, World"}));
    QVERIFY(
        RunXTool(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x() + 224),
                                             QString::number(at.y() + 232), "click", "1"}));
    QTest::qWait(500);
    const QImage typed = Screenshot(QStringLiteral("window_typed.png"));
    QVERIFY(Count(typed, at, {10, 90, 420, 115}, Green) > 50);   // the input box
    QVERIFY(Count(typed, at, {10, 298, 420, 107}, Green) > 50);  // the output box: "URYYB, JBEYQ"
    QVERIFY(Count(typed, at, {10, 34, 420, 21}, Green) > 50);    // the prompt, no longer selected

    vantrel.terminate();
    QVERIFY(vantrel.waitForFinished(5000));
  }
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 3) {
    qCritical("usage: screenshot_test VANTREL OUTPUT_DIR");
    return 2;
  }
  program = QString::fromLocal8Bit(argv[1]);
  outputDir = QString::fromLocal8Bit(argv[2]);
  ScreenshotTest test;
  return QTest::qExec(&test, 1, argv);
}

#include "screenshot_test.moc"
