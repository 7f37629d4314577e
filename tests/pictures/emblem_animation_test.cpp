// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The image lists built into the program and the emblem animation driven through its tick.
#include <QLabel>
#include <QtTest>

#include <memory>

#include "app/animation/emblem_animation.h"
#include "app/animation/image_list.h"
#include "app/animation/window_icon.h"
#include "app/controls.h"

namespace vantrel {
namespace {

QImage pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QPixmap filled(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::green);
  return pixmap;
}

struct Boxes {
  Boxes() {
    for (auto& box : boxes) {
      box = std::make_unique<QLabel>();
      box->resize(57, 25);
    }
  }
  std::array<std::unique_ptr<QLabel>, 3> boxes;
};

}  // namespace

class EmblemAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void builtInListsHoldEightPicturesOfTheirSize_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ImageList1") << 1 << QSize(47, 19);
    QTest::newRow("ImageList2") << 2 << QSize(72, 72);
    QTest::newRow("ImageList3") << 3 << QSize(72, 42);
  }
  void builtInListsHoldEightPicturesOfTheirSize() {
    QFETCH(int, number);
    QFETCH(QSize, size);
    const auto list = loadImageList(QStringLiteral(":/ImageList%1").arg(number), 8);
    QVERIFY(list.has_value());
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->imageSize(), size);
    for (int n = 1; n <= 8; ++n) {
      const QImage committed(
          QStringLiteral(VANTREL_ASSETS_DIR "/ImageList%1/%2.gif").arg(number).arg(n));
      QCOMPARE(pixels(list->image(n)), committed.convertToFormat(QImage::Format_RGB32));
    }
  }

  void imageListIsReadFromOne() {
    const auto list = ImageList::fromPictures({filled(4, 3), filled(4, 3)});
    QVERIFY(list.has_value());
    QVERIFY(!list->image(1).isNull());
    QVERIFY(!list->image(2).isNull());
    for (int outside : {0, -1, 3})
      QVERIFY2(list->image(outside).isNull(), qPrintable(QString::number(outside)));
  }

  void imageListHoldsPicturesOfOneSizeOnly() {
    QVERIFY2(!ImageList::fromPictures({}).has_value(), "no pictures");
    QVERIFY2(!ImageList::fromPictures({filled(4, 3), filled(3, 4)}).has_value(), "two sizes");
    QVERIFY2(!ImageList::fromPictures({filled(4, 3), QPixmap()}).has_value(), "a null picture");
    QVERIFY2(!loadImageList(QStringLiteral(":/ImageList1"), 9).has_value(), "no ninth picture");
    QVERIFY2(!loadImageList(QStringLiteral(":/nowhere"), 8).has_value(), "no such folder");
  }

  void framesRunOneToEightAndRoundAgainInAllThreeBoxes() {
    Boxes boxes;
    EmblemAnimation animation(boxes.boxes[0].get(), boxes.boxes[1].get(), boxes.boxes[2].get());
    QCOMPARE(animation.frameIndex(), 0);
    for (const auto& box : boxes.boxes) {
      QCOMPARE(box->size(), QSize(57, 25));
      QVERIFY(box->pixmap().isNull());
    }
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1};
    for (int frame : expected) {
      animation.ShowNextFrame();
      QCOMPARE(animation.frameIndex(), frame);
      for (int n = 0; n < 3; ++n)
        QCOMPARE(pixels(boxes.boxes[n]->pixmap()), pixels(animation.imageList(n + 1).image(frame)));
    }
  }

  void globeSweepsABCDADCB() {
    Boxes boxes;
    EmblemAnimation animation(boxes.boxes[0].get(), boxes.boxes[1].get(), boxes.boxes[2].get());
    std::vector<QImage> shown;
    for (int tick = 0; tick < 9; ++tick) {
      animation.ShowNextFrame();
      shown.push_back(pixels(boxes.boxes[0]->pixmap()));
    }
    const int sameAs[] = {0, 1, 2, 3, 0, 3, 2, 1, 0};  // A B C D A D C B, then A again
    for (int tick = 0; tick < 9; ++tick) QCOMPARE(shown[tick], shown[sameAs[tick]]);
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) QVERIFY(shown[a] != shown[b]);
  }

  void boxesFitTheirFramePlusTheirBorder_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("no frame") << int(QFrame::NoFrame) << 1;
    QTest::newRow("box of 1") << int(QFrame::Box | QFrame::Plain) << 1;
    QTest::newRow("sunken panel of 3") << int(QFrame::Panel | QFrame::Sunken) << 3;
    QTest::newRow("styled panel") << int(QFrame::StyledPanel | QFrame::Sunken) << 1;
  }
  void boxesFitTheirFramePlusTheirBorder() {
    QFETCH(int, style);
    QFETCH(int, lineWidth);
    Boxes boxes;
    for (const auto& box : boxes.boxes) {
      box->setFrameStyle(style);
      box->setLineWidth(lineWidth);
    }
    EmblemAnimation animation(boxes.boxes[0].get(), boxes.boxes[1].get(), boxes.boxes[2].get());
    const QSize frames[] = {{47, 19}, {72, 72}, {72, 42}};
    for (int tick = 0; tick < 2; ++tick) {
      animation.ShowNextFrame();
      for (int n = 0; n < 3; ++n) {
        const int border = 2 * boxes.boxes[n]->frameWidth();
        QCOMPARE(boxes.boxes[n]->size(), frames[n] + QSize(border, border));
        QCOMPARE(boxes.boxes[n]->contentsRect().size(), frames[n]);
      }
    }
  }

  void timerTicksEveryHundredMilliseconds() {
    Boxes boxes;
    EmblemAnimation animation(boxes.boxes[0].get(), boxes.boxes[1].get(), boxes.boxes[2].get());
    QCOMPARE(animation.timer().objectName(), QString::fromLatin1(controls::kAnimationTimer.name));
    QCOMPARE(animation.timer().interval(), 100);
    QVERIFY(animation.timer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(animation.frameIndex() >= 2, 2000);
  }

  void windowIconHasItsSizesFromTheCommittedPictures() {
    const QIcon icon = ProgramIcon();
    for (int side : {16, 32, 48, 64, 128, 256}) {
      QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
               qPrintable(QString::number(side)));
      const QImage committed(QStringLiteral(VANTREL_ASSETS_DIR "/icons/vantrel-%1.png").arg(side));
      QCOMPARE(icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32),
               committed.convertToFormat(QImage::Format_ARGB32));
    }
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::EmblemAnimationTest)
#include "emblem_animation_test.moc"
