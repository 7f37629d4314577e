// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The real program as a Wayland client: the application id it gives the compositor, read from
// the protocol log, and the window on the compositor's screen, read from a weston-screenshooter
// picture. The desktop is plain and light (scripts/weston-session.sh), so the window stands out;
// where on the screen it stands is the compositor's choice.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "tests/app/screen_pixels.h"
#include "tests/wayland/run_tool.h"

using namespace vantrel::testing;

namespace {

QString program;      // the vantrel executable
QString desktopFile;  // the desktop entry, named by the application id
QString outputDir;    // where the screenshot is left for people to look at

bool Highlight(QColor c) { return c.blue() > 150 && c.red() < 100; }

// The longest run of dark pixels along one row (or column) of `shot`.
int LongestDarkRun(const QImage& shot, int line, bool row) {
  int best = 0, run = 0;
  const int length = row ? shot.width() : shot.height();
  for (int n = 0; n < length; ++n) {
    run = Dark(shot.pixelColor(row ? n : line, row ? line : n)) ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// The client area: the window's edges are dark background all along (its controls keep 8 pixels
// off every edge), which neither the light frame nor the white desktop is. Empty if no window.
QRect ClientArea(const QImage& shot) {
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < shot.width(); ++x) {
    if (LongestDarkRun(shot, x, false) < kClientArea.height() * 9 / 10) continue;
    if (left < 0) left = x;
    right = x;
  }
  for (int y = 0; y < shot.height(); ++y) {
    if (LongestDarkRun(shot, y, true) < kClientArea.width() * 9 / 10) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  if (left < 0 || top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The desktop's colour, once it has been drawn: it shows in some corner of the screen, as the
// window cannot cover all four. Before that the screen is black, as dark as the window's ground;
// then the colour is invalid.
QColor Desktop(const QImage& shot) {
  const QRect screen = shot.rect();
  for (const QPoint corner :
       {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()}) {
    if (!Dark(shot.pixelColor(corner))) return shot.pixelColor(corner);
  }
  return {};
}

QImage Screenshot() {
  QTemporaryDir directory;
  // weston-screenshooter names its picture by the time and leaves it in its working directory.
  const auto run =
      vantrel::testing::RunTool(QStringLiteral("weston-screenshooter"), {}, {}, directory.path());
  if (!run.finished || run.exitCode != 0) {
    qWarning() << "weston-screenshooter:" << run.exitCode << run.err;
    return {};
  }
  const QStringList pictures = QDir(directory.path()).entryList({QStringLiteral("*.png")});
  if (pictures.size() != 1) return {};
  return QImage(QDir(directory.path()).filePath(pictures.front()));
}

}  // namespace

class WaylandProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    if (vantrel_.state() != QProcess::NotRunning) {
      vantrel_.terminate();
      if (!vantrel_.waitForFinished(5000)) vantrel_.kill();
    }
  }

  // Compositors find the program's icon and group its windows by this id.
  void applicationIdIsTheDesktopEntrysName() {
    const QFileInfo entry(desktopFile);
    QVERIFY2(entry.isFile(), qPrintable(desktopFile));
    QVERIFY(entry.fileName().endsWith(QStringLiteral(".desktop")));
    const QString expected = entry.fileName().chopped(int(sizeof(".desktop")) - 1);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    vantrel_.setProcessEnvironment(environment);
    vantrel_.start(program, {});
    QVERIFY(vantrel_.waitForStarted());
    const QRegularExpression request(
        QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QByteArray log;
    QRegularExpressionMatch match;
    QVERIFY(QTest::qWaitFor(
        [&] {
          log += vantrel_.readAllStandardError();
          match = request.match(QString::fromUtf8(log));
          return match.hasMatch() || vantrel_.state() == QProcess::NotRunning;
        },
        20000));
    QVERIFY2(match.hasMatch(), "no xdg_toplevel.set_app_id request in the protocol log");
    QCOMPARE(match.captured(1), expected);
  }

  void screenshotShowsTheWindowAtItsClientSize() {
    vantrel_.start(program, {});
    QVERIFY(vantrel_.waitForStarted());
    QImage shot;
    QRect client;
    // Until the window is on the screen with its first frames painted.
    QVERIFY(QTest::qWaitFor(
        [&] {
          shot = Screenshot();
          client = ClientArea(shot);
          QTest::qWait(200);
          return vantrel_.state() == QProcess::NotRunning ||
                 (!shot.isNull() && Desktop(shot).isValid() && !client.isEmpty() &&
                  client.height() >= kClientArea.height() * 9 / 10);
        },
        20000));
    const QString path = QDir(outputDir).filePath(QStringLiteral("wayland_window.png"));
    QVERIFY(shot.save(path));
    qInfo("screenshot: %s, client area %dx%d at %d,%d", qPrintable(path), client.width(),
          client.height(), client.x(), client.y());

    QCOMPARE(client.size(), kClientArea);
    QVERIFY2(shot.rect().contains(client), "wholly on the screen");
    // A frame around the client area, drawn by Qt where the compositor draws none: a title bar
    // above it, not the desktop's colour, not dark.
    const QColor frame = shot.pixelColor(client.center().x(), client.top() - 2);
    QVERIFY2(frame != Desktop(shot) && !Dark(frame), "a title bar above the client area");

    const QPoint at = client.topLeft();
    // Dark where nothing stands (above the first label, between the input box and Paste, below
    // the RC4 labels), but not all black: the background picture is tiled there.
    for (const QRect empty : kEmptyStrips) {
      QCOMPARE(Count(shot, at, empty, Dark), empty.width() * empty.height());
      QVERIFY(Count(shot, at, empty, Black) < empty.width() * empty.height());
    }
    QVERIFY(Count(shot, at, {8, 16, 433, 17}, Cyan) > 20);      // "Keyword:"
    QVERIFY(Count(shot, at, {8, 248, 169, 17}, Yellow) > 20);   // "Using Keyword" twice
    QVERIFY(Count(shot, at, {184, 248, 81, 17}, Red) > 20);     // "(No Keyword)"
    QVERIFY(Count(shot, at, {272, 248, 169, 17}, Green) > 20);  // "With Keyword" twice
    // The prompt, selected, with the focus in the keyword box.
    QVERIFY(Count(shot, at, {10, 34, 420, 21}, Highlight) > 500);
    // The empty input and output boxes: black inside, no text.
    for (const QRect box : {QRect(12, 92, 400, 110), QRect(12, 300, 400, 100)}) {
      QCOMPARE(Count(shot, at, box, Black), box.width() * box.height());
    }
  }

 private:
  QProcess vantrel_;
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 4) {
    qCritical("usage: wayland_program_test VANTREL DESKTOP_ENTRY OUTPUT_DIR");
    return 2;
  }
  program = QString::fromLocal8Bit(argv[1]);
  desktopFile = QString::fromLocal8Bit(argv[2]);
  outputDir = QString::fromLocal8Bit(argv[3]);
  WaylandProgramTest test;
  return QTest::qExec(&test, 1, argv);
}

#include "wayland_program_test.moc"
