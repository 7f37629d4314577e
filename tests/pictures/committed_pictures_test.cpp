// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The committed pictures of assets/ against their rules: the file structure read from the bytes,
// then what the pictures show, decoded.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/pictures/gif_layout.h"

namespace vantrel::testing {
namespace {

const std::string kAssets = VANTREL_ASSETS_DIR;

struct ListRule {
  int number;
  int width;
  int height;
};
constexpr ListRule kLists[] = {{1, 47, 19}, {2, 72, 72}, {3, 72, 42}};

std::string framePath(int list, int frame) {
  return kAssets + "/ImageList" + std::to_string(list) + "/" + std::to_string(frame) + ".gif";
}

std::vector<QImage> frames(int list) {
  std::vector<QImage> images;
  for (int frame = 1; frame <= 8; ++frame)
    images.push_back(QImage(QString::fromStdString(framePath(list, frame)), "GIF")
                         .convertToFormat(QImage::Format_RGB32));
  return images;
}

void expectGif87aOfOneImage(const std::string& path, int width, int height) {
  SCOPED_TRACE(path);
  const GifLayout gif = readGifLayout(readBytes(path));
  EXPECT_EQ(gif.error, "");
  EXPECT_EQ(gif.version, "GIF87a");
  EXPECT_EQ(gif.screenWidth, width);
  EXPECT_EQ(gif.screenHeight, height);
  EXPECT_EQ(gif.globalEntries, 256);
  EXPECT_EQ(gif.images, 1);
  EXPECT_EQ(gif.left, 0);
  EXPECT_EQ(gif.top, 0);
  EXPECT_EQ(gif.width, width);
  EXPECT_EQ(gif.height, height);
  EXPECT_FALSE(gif.interlaced);
  EXPECT_FALSE(gif.localTable);
  EXPECT_EQ(gif.extensions, 0);
  EXPECT_FALSE(gif.graphicsControl);
  EXPECT_FALSE(gif.bytesAfterTrailer);
}

TEST(CommittedGifs, AreGif87aWithOneImageAFullGlobalTableNoInterlaceAndNoTransparency) {
  for (const ListRule& list : kLists)
    for (int frame = 1; frame <= 8; ++frame)
      expectGif87aOfOneImage(framePath(list.number, frame), list.width, list.height);
  expectGif87aOfOneImage(kAssets + "/binary5.gif", 128, 128);
}

// The layout reader must see each broken rule, or the test above proves nothing.
TEST(GifLayout, SeesEachBrokenRule) {
  const std::vector<std::uint8_t> good = readBytes(framePath(1, 1));
  const std::size_t descriptor = 13 + 3 * 256;
  ASSERT_EQ(good.at(descriptor), 0x2C);
  const std::vector<std::uint8_t> graphicsControl = {0x21, 0xF9, 4, 1, 0, 0, 0, 0};
  const struct {
    const char* why;
    std::vector<std::uint8_t> bytes;
    bool (*broken)(const GifLayout&);
  } rows[] = {
      {"version 89a",
       [&] {
         auto bytes = good;
         bytes[4] = '9';
         return bytes;
       }(),
       [](const GifLayout& gif) { return gif.version == "GIF89a"; }},
      {"interlace flag set",
       [&] {
         auto bytes = good;
         bytes[descriptor + 9] |= 0x40;
         return bytes;
       }(),
       [](const GifLayout& gif) { return gif.interlaced; }},
      {"a graphics control extension, which carries transparency",
       [&] {
         auto bytes = good;
         bytes.insert(bytes.begin() + descriptor, graphicsControl.begin(), graphicsControl.end());
         return bytes;
       }(),
       [](const GifLayout& gif) { return gif.graphicsControl && gif.extensions == 1; }},
      {"a second image",
       [&] {
         auto bytes = good;
         bytes.insert(bytes.end() - 1, good.begin() + descriptor, good.end() - 1);
         return bytes;
       }(),
       [](const GifLayout& gif) { return gif.images == 2; }},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 5),
       [](const GifLayout& gif) { return !gif.error.empty(); }},
  };
  EXPECT_TRUE(readGifLayout(good).error.empty());
  for (const auto& row : rows) EXPECT_TRUE(row.broken(readGifLayout(row.bytes))) << row.why;
}

TEST(ImageList1, IsFourGlobesInTheOrderABCDADCBInGreensOnBlack) {
  const std::vector<QImage> globe = frames(1);
  ASSERT_FALSE(globe[0].isNull());
  const int same[][2] = {{5, 1}, {6, 4}, {7, 3}, {8, 2}};
  for (const auto& pair : same) EXPECT_EQ(globe[pair[0] - 1], globe[pair[1] - 1]) << pair[0];
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(globe[a], globe[b]) << a + 1 << " and " << b + 1;
  for (const QImage& image : globe) {
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_TRUE(qRed(image.pixel(x, y)) == 0 && qBlue(image.pixel(x, y)) == 0) << x << "," << y;
  }
}

TEST(ImageLists2And3, HoldEightDifferentPictures) {
  for (int list : {2, 3}) {
    const std::vector<QImage> images = frames(list);
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b)
        EXPECT_NE(images[a], images[b]) << "list " << list << ": " << a + 1 << ", " << b + 1;
  }
}

// The nearest and farthest of a set of pixels from the crosshair's centre.
struct Polar {
  double nearest = 1e9;
  double farthest = 0;

  void add(double distance) {
    nearest = std::min(nearest, distance);
    farthest = std::max(farthest, distance);
  }
};

TEST(ImageList2, RingGrowsFromTheCrosshairUntilItLiesOutsideTheCircles) {
  const std::vector<QImage> radar = frames(2);
  const QImage& first = radar[0];
  ASSERT_EQ(first.pixel(3, 3), qRgb(90, 90, 99)) << "the grey ground";
  // The crosshair's arms are of one length, so the centre of all the red is the crosshair's.
  const QRgb red = qRgb(206, 0, 0);
  QRect reds;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (first.pixel(x, y) == red) reds |= QRect(x, y, 1, 1);
  ASSERT_FALSE(reds.isEmpty());
  const int cx = (reds.left() + reds.right()) / 2, cy = (reds.top() + reds.bottom()) / 2;
  ASSERT_EQ(first.pixel(cx, cy), red);
  ASSERT_GT(cx, first.width() / 2) << "right of centre";
  const auto distance = [&](int x, int y) { return std::hypot(x - cx, y - cy); };
  Polar circles;  // red off the crosshair's arms
  std::vector<Polar> rings(8);
  for (int frame = 0; frame < 8; ++frame) {
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) {
        const QRgb pixel = radar[frame].pixel(x, y);
        const bool circle = pixel == red && x != cx && y != cy;
        const bool ring = qRed(pixel) > 150 && qGreen(pixel) > 150;  // light grey
        if (circle) circles.add(distance(x, y));
        if (ring) rings[frame].add(distance(x, y));
      }
    }
  }
  EXPECT_LT(rings[0].farthest, circles.nearest) << "the first ring lies inside the circles";
  for (int frame = 1; frame < 8; ++frame)
    EXPECT_GT(rings[frame].nearest, rings[frame - 1].farthest) << "frame " << frame + 1;
  EXPECT_GT(rings[7].nearest, circles.farthest) << "the last ring lies outside the circles";
}

TEST(ImageList3, ScrollsFourLinesOfTwelveBlueDigitsUpOneLinePerFrame) {
  const std::vector<QImage> text = frames(3);
  const QRgb blue = qRgb(0, 132, 255), black = qRgb(0, 0, 0);
  constexpr int kLineStep = 10, kColumnStep = 6, kTop = 2;
  for (int frame = 0; frame < 8; ++frame) {
    const QImage& image = text[frame];
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_TRUE(image.pixel(x, y) == blue || image.pixel(x, y) == black) << x << "," << y;
    // Each of the 4 by 12 digit cells holds ink, and the columns between cells hold none.
    for (int line = 0; line < 4; ++line) {
      for (int digit = 0; digit < 12; ++digit) {
        const QImage cell = image.copy(digit * kColumnStep, kTop + line * kLineStep, 5, 7);
        bool inked = false;
        for (int y = 0; y < 7; ++y)
          for (int x = 0; x < 5; ++x) inked |= cell.pixel(x, y) == blue;
        EXPECT_TRUE(inked) << "frame " << frame + 1 << " line " << line << " digit " << digit;
        for (int y = 0; y < image.height(); ++y)
          EXPECT_EQ(image.pixel(digit * kColumnStep + 5, y), black);
      }
    }
    // The next frame (the first after the eighth) shows this one's lines 2 to 4 at the top.
    const QImage& next = text[(frame + 1) % 8];
    const int shared = image.height() - kLineStep;
    EXPECT_EQ(next.copy(0, 0, next.width(), shared),
              image.copy(0, kLineStep, image.width(), shared))
        << "frame " << frame + 1;
  }
}

TEST(BackgroundPicture, IsDimEnoughForGreenTextOnTop) {
  const QImage tile = QImage(QString::fromStdString(kAssets + "/binary5.gif"), "GIF")
                          .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(tile.size(), QSize(128, 128));
  int brightest = 0;
  bool anyInk = false;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const QRgb pixel = tile.pixel(x, y);
      brightest = std::max({brightest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
      anyInk |= pixel != qRgb(0, 0, 0);
    }
  }
  EXPECT_TRUE(anyInk);
  EXPECT_LE(brightest, 80) << "text is (0, 255, 0)";
}

TEST(WindowIcon, HoldsA32AndA16ImageOfSixteenColoursSameAsThePngs) {
  const std::vector<std::uint8_t> ico = readBytes(kAssets + "/icons/vantrel.ico");
  ASSERT_GE(ico.size(), 6u + 2 * 16);
  const auto word = [&](std::size_t at) { return ico[at] | ico[at + 1] << 8; };
  EXPECT_EQ(word(0), 0);
  EXPECT_EQ(word(2), 1) << "an icon";
  ASSERT_EQ(word(4), 2);
  const int sides[] = {32, 16};
  for (int n = 0; n < 2; ++n) {
    const std::size_t entry = 6 + 16 * n;
    EXPECT_EQ(ico[entry], sides[n]);
    EXPECT_EQ(ico[entry + 1], sides[n]);
    EXPECT_EQ(ico[entry + 2], 16) << "colours";
    EXPECT_EQ(word(entry + 6), 4) << "bits a pixel";
  }
  QImageReader reader(QString::fromStdString(kAssets + "/icons/vantrel.ico"), "ICO");
  ASSERT_EQ(reader.imageCount(), 2);
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(reader.jumpToImage(n));
    const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(QString::fromStdString(kAssets + "/icons/vantrel-" +
                                                     std::to_string(sides[n]) + ".png"))
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fromIco.size(), QSize(sides[n], sides[n]));
    ASSERT_EQ(png.size(), fromIco.size());
    std::vector<QRgb> colours;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        const QRgb a = fromIco.pixel(x, y), b = png.pixel(x, y);
        ASSERT_EQ(qAlpha(a), qAlpha(b)) << x << "," << y;
        if (qAlpha(a) == 0) continue;
        ASSERT_EQ(a, b) << x << "," << y;
        if (std::find(colours.begin(), colours.end(), a) == colours.end()) colours.push_back(a);
      }
    }
    EXPECT_LE(colours.size(), 16u);
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << "the corner outside the globe is transparent";
  }
}

TEST(WindowIcon, HasTheDesktopSizes) {
  for (int side : {48, 64, 128, 256}) {
    const QImage png(
        QString::fromStdString(kAssets + "/icons/vantrel-" + std::to_string(side) + ".png"));
    EXPECT_EQ(png.size(), QSize(side, side));
  }
}

}  // namespace
}  // namespace vantrel::testing
