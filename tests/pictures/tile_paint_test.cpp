// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The tiles as a window paints them, read back from a grab of a widget that paints like the window.
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "app/background/tile_picture.h"
#include "tests/pictures/gif_fixture.h"

namespace vantrel {
namespace {

class TiledWidget : public QWidget {
 public:
  explicit TiledWidget(QPixmap tile) : tile_(std::move(tile)) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    paintTiles(painter, event->rect(), tile_);
  }

 private:
  QPixmap tile_;
};

// Every pixel different, so a misplaced tile shows.
QImage fixture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(2 * x % 256, 4 * y % 256, 128));
  return image;
}

QImage grabbed(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the grab is not the picture repeated from (0, 0), or (-1, -1).
QPoint firstMisplaced(const QImage& grab, const QImage& picture) {
  for (int y = 0; y < grab.height(); ++y)
    for (int x = 0; x < grab.width(); ++x)
      if (grab.pixel(x, y) != picture.pixel(x % picture.width(), y % picture.height()))
        return {x, y};
  return {-1, -1};
}

}  // namespace

class TilePaintTest : public QObject {
  Q_OBJECT

 private slots:
  void tilesLieEdgeToEdgeFromTheTopLeft() {
    QTemporaryDir dir;
    const testing::GifImage image = testing::patternImage(100, 50);
    QImage picture(100, 50, QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x)
        picture.setPixel(x, y,
                         testing::rampColour(image.indices[static_cast<std::size_t>(y * 100 + x)]));
    const testing::Bytes gif =
        testing::gifFile(100, 50, testing::rampTable(), {testing::imageBlocks(image)});
    QFile file(dir.filePath("fixture.gif"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(reinterpret_cast<const char*>(gif.data()), static_cast<qint64>(gif.size())),
             static_cast<qint64>(gif.size()));
    file.close();
    const Background background = TilePicture(dir.filePath("fixture.gif"));
    QCOMPARE(background.outcome, TileOutcome::Tiled);
    TiledWidget widget(QPixmap::fromImage(background.picture));
    widget.resize(250, 120);
    const QImage grab = grabbed(widget);
    for (const QPoint corner : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 50), QPoint(100, 50)}) {
      QCOMPARE(grab.pixel(corner), picture.pixel(0, 0));
      QCOMPARE(grab.pixel(corner + QPoint(99, 49)), picture.pixel(99, 49));
    }
    QCOMPARE(firstMisplaced(grab, picture), QPoint(-1, -1));
  }

  void tilesCoverAnEnlargedWindow() {
    const QImage picture = fixture(100, 50);
    TiledWidget widget(QPixmap::fromImage(picture));
    widget.resize(120, 60);
    QCOMPARE(firstMisplaced(grabbed(widget), picture), QPoint(-1, -1));
    widget.resize(1920, 1080);
    const QImage grab = grabbed(widget);
    QCOMPARE(grab.size(), QSize(1920, 1080));
    QCOMPARE(firstMisplaced(grab, picture), QPoint(-1, -1));
  }

  // An uncovered strip is repainted alone: its tiles must still line up with the top-left corner.
  void aRepaintedPartLinesUpWithTheRest() {
    const QImage picture = fixture(100, 50);
    QImage surface(300, 200, QImage::Format_RGB32);
    surface.fill(Qt::black);
    {
      QPainter painter(&surface);
      paintTiles(painter, QRect(130, 70, 55, 33), QPixmap::fromImage(picture));
    }
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const bool inside = QRect(130, 70, 55, 33).contains(x, y);
        const QRgb expected = inside ? picture.pixel(x % 100, y % 50) : qRgb(0, 0, 0);
        if (surface.pixel(x, y) != expected) QFAIL(qPrintable(QString("at %1,%2").arg(x).arg(y)));
      }
    }
  }

  void aPictureLargerThanTheWindowShowsItsTopLeftPart() {
    const QImage picture = fixture(300, 200);
    TiledWidget widget(QPixmap::fromImage(picture));
    widget.resize(120, 80);
    QCOMPARE(grabbed(widget), picture.copy(0, 0, 120, 80));
  }

  void withoutAPictureTheWindowStaysBlack() {
    TiledWidget widget{QPixmap()};
    widget.resize(64, 48);
    QImage black(64, 48, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(grabbed(widget), black);
  }

  // However small the tile, the whole area is one drawing command, not one per tile: recorded
  // into a QPicture, a quarter of a million 1 by 1 tiles take a few bytes, not megabytes.
  void aOneByOnePictureIsOneDrawingCommand() {
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.setPixel(0, 0, qRgb(10, 200, 30));
    QPicture recording;
    {
      QPainter painter(&recording);
      paintTiles(painter, QRect(0, 0, 500, 500), QPixmap::fromImage(dot));
    }
    QVERIFY2(recording.size() < 4096, qPrintable(QString::number(recording.size()) + " bytes"));

    QImage surface(4000, 3000, QImage::Format_RGB32);
    surface.fill(Qt::black);
    {
      QPainter painter(&surface);
      paintTiles(painter, surface.rect(), QPixmap::fromImage(dot));
    }
    QImage expected(surface.size(), QImage::Format_RGB32);
    expected.fill(qRgb(10, 200, 30));
    QCOMPARE(surface, expected);
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::TilePaintTest)
#include "tile_paint_test.moc"
