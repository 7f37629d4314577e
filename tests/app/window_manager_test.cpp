// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The real program under a real window manager (openbox on a virtual X server): the icon it
// publishes for the title bar and the task list, and where its frame stands on the screen. Read
// back with xprop, xwininfo and a screenshot, as any other X client sees it.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <optional>

#include "tests/app/x_tool.h"

using vantrel::testing::RunXTool;

namespace {

QString program;    // the vantrel executable
QString iconDir;    // the committed icon pictures
QString outputDir;  // where the screenshot is left for people to look at

// The numbers after "=" in the output of xprop for one property.
QList<qint64> Numbers(const QStringList& arguments) {
  const std::optional<QByteArray> out = RunXTool(QStringLiteral("xprop"), arguments);
  QList<qint64> numbers;
  if (!out) return numbers;
  const qsizetype equals = out->indexOf('=');
  if (equals < 0) return numbers;
  for (const QByteArray& field : out->mid(equals + 1).split(',')) {
    bool ok = false;
    const qint64 number = field.trimmed().toLongLong(&ok);
    if (ok) numbers << number;
  }
  return numbers;
}

// The property in full, as numbers, whatever xprop would show it as.
QList<qint64> Property(const QString& window, const char* name) {
  const QString atom = QString::fromLatin1(name);
  QStringList arguments{"-notype", "-f", atom, "32c", "=$0+\n", atom};
  if (window.isEmpty()) {
    arguments.prepend(QStringLiteral("-root"));
  } else {
    arguments = QStringList{"-id", window} + arguments;
  }
  return Numbers(arguments);
}

// _NET_WM_ICON: width, height, then width times height ARGB pixels, for each image in turn.
std::map<int, QImage> PublishedIcons(const QString& window) {
  const QList<qint64> data = Property(window, "_NET_WM_ICON");
  std::map<int, QImage> icons;
  for (qsizetype at = 0; at + 2 <= data.size();) {
    const int width = static_cast<int>(data[at]), height = static_cast<int>(data[at + 1]);
    at += 2;
    // xprop reads a long property only so far: a large last image may come cut.
    if (width <= 0 || height <= 0 || at + qsizetype{width} * height > data.size()) break;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) image.setPixel(x, y, static_cast<QRgb>(data[at++]));
    }
    if (width == height) icons[width] = image;
  }
  return icons;
}

// The client area's place on the root window.
QRect ClientArea(const QString& window) {
  const std::optional<QByteArray> out = RunXTool(QStringLiteral("xwininfo"), {"-id", window});
  if (!out) return {};
  const QString text = QString::fromLocal8Bit(*out);
  const auto field = [&text](const char* name) {
    const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
    return pattern.match(text).captured(1).toInt();
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
          field("Height")};
}

// The window manager's frame round the client area; null where it reports none.
QMargins Frame(const QString& window) {
  const QList<qint64> extents = Property(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  if (extents.size() != 4) return {};
  return {static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
          static_cast<int>(extents[3])};
}

// What the window manager leaves for windows on the first desktop.
QRect AvailableArea() {
  const QList<qint64> area = Property(QString(), "_NET_WORKAREA");
  if (area.size() < 4) return {};
  return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
          static_cast<int>(area[3])};
}

// The program's icon is bright green and red; the window manager's title bar and its generic icon
// have neither.
bool IconGreen(QColor c) { return c.green() > 200 && c.red() < 100 && c.blue() < 100; }

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windowManager_.start(QStringLiteral("openbox"), {});
    QVERIFY2(windowManager_.waitForStarted(), "openbox is in scripts/packages.txt");
    // openbox can take a while to take over the screen when the sanitizer builds load the machine.
    QTRY_VERIFY_WITH_TIMEOUT(!Property(QString(), "_NET_SUPPORTING_WM_CHECK").isEmpty(), 30000);
    vantrel_.start(program, {});
    QVERIFY(vantrel_.waitForStarted());
    const std::optional<QByteArray> id = RunXTool(
        QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Vantrel$"});
    QVERIFY(id);
    window_ = QString::fromLatin1(id->split('\n').value(0).trimmed());
    QVERIFY(!window_.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!Frame(window_).isNull(), 10000);
  }

  void cleanupTestCase() {
    vantrel_.terminate();
    vantrel_.waitForFinished(5000);
    windowManager_.terminate();
    windowManager_.waitForFinished(5000);
  }

  // The 16 and 32 pixel pictures of the program's own icon, as committed, reach the window manager.
  void publishesItsIconAtBothSizes() {
    const std::map<int, QImage> icons = PublishedIcons(window_);
    for (const int side : {16, 32}) {
      QVERIFY2(icons.count(side) == 1, qPrintable(QStringLiteral("%1 by %1").arg(side)));
      const QImage committed(QDir(iconDir).filePath(QStringLiteral("vantrel-%1.png").arg(side)));
      QVERIFY(!committed.isNull());
      QCOMPARE(icons.at(side), committed.convertToFormat(QImage::Format_ARGB32));
    }
  }

  void frameIsCentredOnTheAvailableArea() {
    const QRect available = AvailableArea();
    QVERIFY(!available.isEmpty());
    const QMargins frame = Frame(window_);
    QVERIFY(frame.top() > frame.bottom());  // a title bar: centring the client would be off
    QCOMPARE(ClientArea(window_).size(), QSize(535, 418));
    // The window may move once, when its frame is first known.
    const auto offCentre = [&] {
      const QPointF off =
          QRectF(ClientArea(window_).marginsAdded(frame)).center() - QRectF(available).center();
      return std::max(qAbs(off.x()), qAbs(off.y()));
    };
    QTRY_VERIFY_WITH_TIMEOUT(offCentre() <= 1, 5000);
    QTest::qWait(300);  // and stays
    QVERIFY2(offCentre() <= 1, qPrintable(QString::number(offCentre())));
  }

  // The title bar shows the program's icon, not the window manager's generic one.
  void titleBarShowsTheIcon() {
    QTest::qWait(500);  // the first paint
    const QString path = QDir(outputDir).filePath(QStringLiteral("window_manager.png"));
    QVERIFY(RunXTool(QStringLiteral("import"), {"-window", "root", path}));
    const QImage shot(path);
    QVERIFY(!shot.isNull());
    const QRect client = ClientArea(window_);
    const QMargins frame = Frame(window_);
    // The left end of the title bar, where openbox's layout puts the icon.
    const QRect titleStart(client.left() - frame.left(), client.top() - frame.top(), 40,
                           frame.top());
    int green = 0;
    for (int y = titleStart.top(); y <= titleStart.bottom(); ++y) {
      for (int x = titleStart.left(); x <= titleStart.right(); ++x) {
        green += IconGreen(shot.pixelColor(x, y)) ? 1 : 0;
      }
    }
    QVERIFY2(green >= 10, qPrintable(QStringLiteral("%1 green pixels in %2").arg(green).arg(path)));
  }

  // Centring is for the start only: a window the user moved stays where it was put.
  void movedWindowStaysWhereItWasPut() {
    const QRect before = ClientArea(window_);
    QVERIFY(RunXTool(QStringLiteral("xdotool"), {"windowmove", "--sync", window_, "40", "30"}));
    QTRY_VERIFY_WITH_TIMEOUT(ClientArea(window_).topLeft() != before.topLeft(), 5000);
    const QPoint moved = ClientArea(window_).topLeft();
    QVERIFY(RunXTool(QStringLiteral("xdotool"), {"windowminimize", "--sync", window_}));
    QVERIFY(RunXTool(QStringLiteral("xdotool"), {"windowactivate", "--sync", window_}));
    QTest::qWait(500);
    QCOMPARE(ClientArea(window_).topLeft(), moved);
  }

 private:
  QProcess windowManager_;
  QProcess vantrel_;
  QString window_;
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 4) {
    qCritical("usage: window_manager_test VANTREL ICON_DIR OUTPUT_DIR");
    return 2;
  }
  program = QString::fromLocal8Bit(argv[1]);
  iconDir = QString::fromLocal8Bit(argv[2]);
  outputDir = QString::fromLocal8Bit(argv[3]);
  WindowManagerTest test;
  return QTest::qExec(&test, 1, argv);
}

#include "window_manager_test.moc"
