// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The window at a device pixel ratio of 2 (run under QT_SCALE_FACTOR=2): the layout keeps its
// places in device-independent pixels, so it shows at double size, and pictures are enlarged
// pixel for pixel rather than smoothed.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "app/controls.h"
#include "app/picture_box.h"
#include "app/vantrel.h"

namespace {

namespace controls = vantrel::controls;

// Neighbouring pixels differ in every channel, so any blending of neighbours shows.
QPixmap Checkerboard(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(0, 255, 0));
  }
  return QPixmap::fromImage(image);
}

// Checks that each pixel of source within `area` (source coordinates) is drawn as a 2 by 2 block
// of its own colour at `origin` (device-independent coordinates of the grab) and beyond.
void ExpectDoubled(const QImage& grab, const QImage& source, QPoint origin, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb want = source.pixel(x, y);
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const QPoint at = 2 * (origin + QPoint(x, y)) + QPoint(dx, dy);
          const QRgb got = grab.pixel(at) | 0xff000000u;
          if (got != want) {
            QFAIL(qPrintable(QStringLiteral("source (%1, %2) at device (%3, %4): %5, want %6")
                                 .arg(x)
                                 .arg(y)
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(got, 8, 16)
                                 .arg(want, 8, 16)));
          }
        }
      }
    }
  }
}

}  // namespace

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = new vantrel::Vantrel([](const vantrel::Message&) {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    // Without the scale factor every check below would hold trivially at 1.
    QCOMPARE(window_->devicePixelRatio(), 2.0);
  }
  void cleanup() { delete window_; }

  void layoutKeepsItsPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    // One of each kind, spread over the window: a scaling fault moves them all.
    QTest::newRow(controls::kKeywordBox.name)
        << controls::kKeywordBox.name << QRect(8, 32, 433, 25);
    QTest::newRow(controls::kInputBox.name) << controls::kInputBox.name << QRect(8, 88, 433, 121);
    QTest::newRow(controls::kOutputBox.name)
        << controls::kOutputBox.name << QRect(8, 296, 433, 113);
    QTest::newRow(controls::kPasteButton.name)
        << controls::kPasteButton.name << QRect(472, 88, 41, 41);
    QTest::newRow(controls::kRc4DecipherButton.name)
        << controls::kRc4DecipherButton.name << QRect(360, 216, 81, 33);
    QTest::newRow(controls::kPasteCaption.name)
        << controls::kPasteCaption.name << QRect(464, 136, 57, 33);
    QTest::newRow(controls::kRc4DecipherCaption.name)
        << controls::kRc4DecipherCaption.name << QRect(360, 248, 81, 17);
    QTest::newRow(controls::kRadarBox.name) << controls::kRadarBox.name << QRect(456, 8, 65, 65);
  }
  void layoutKeepsItsPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QCOMPARE(window_->size(), QSize(535, 418));
    auto* widget = window_->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
  }

  void grabIsDoubleSize() {
    const QPixmap grab = window_->grab();
    QCOMPARE(grab.size(), QSize(1070, 836));
    QCOMPARE(grab.devicePixelRatio(), 2.0);
  }

  // The emblem frames are pixel art: each picture pixel becomes a sharp 2 by 2 block.
  void pictureBoxEnlargesPixelForPixel() {
    const QPixmap frame = Checkerboard({72, 72});
    vantrel::PictureBox* picture = window_->Picture(3);
    picture->SetPicture(frame);
    const QImage grab = window_->grab().toImage();
    const QPoint origin = picture->mapTo(window_, picture->contentsRect().topLeft());
    ExpectDoubled(grab, frame.toImage(), origin, frame.rect());
  }

  // The background shows in the margins left of and above the controls.
  void backgroundEnlargesPixelForPixel() {
    const QPixmap background = Checkerboard({535, 418});
    window_->SetBackground(background);
    const QImage grab = window_->grab().toImage();
    const QImage source = background.toImage();
    ExpectDoubled(grab, source, {0, 0}, {0, 0, 8, 418});  // left of the boxes
    ExpectDoubled(grab, source, {0, 0}, {0, 0, 456, 8});  // above the radar picture
  }

 private:
  vantrel::Vantrel* window_ = nullptr;
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
