// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// TilePicture on good and bad pictures: every bad one leaves the picture null and returns at once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <ctime>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/background/tile_picture.h"
#include "tests/pictures/gif_fixture.h"
#include "tests/pictures/hostile_pictures.h"

namespace vantrel {
namespace {

using testing::Bytes;
using testing::gifFile;
using testing::GifImage;
using testing::imageBlocks;
using testing::patternImage;
using testing::rampColour;
using testing::rampTable;
using testing::solidImage;

const QString kBinary5 = QStringLiteral(VANTREL_ASSETS_DIR "/binary5.gif");

// Every picture, however hostile, is decided within this; the sanitizers slow the decoder down.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kDecideMs = 2000;
#else
constexpr qint64 kDecideMs = 500;
#endif

qint64 ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QByteArray committedGif() {
  QFile file(kBinary5);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bytesOf(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
bool write(const QString& path, const Bytes& bytes) { return write(path, bytesOf(bytes)); }

// One image on a screen of its own size, coloured from the ramp.
Bytes gifOf(const GifImage& image) {
  return gifFile(image.width, image.height, rampTable(), {imageBlocks(image)});
}

// A GIF whose screen and first image declare the given sizes but whose data is a single pixel:
// anything refused by its size is refused before the data is looked at.
Bytes declaring(int screenWidth, int screenHeight, int width, int height) {
  GifImage image = solidImage(1, 1, 0);
  Bytes blocks = imageBlocks(image);
  blocks[5] = static_cast<std::uint8_t>(width & 0xFF);
  blocks[6] = static_cast<std::uint8_t>(width >> 8);
  blocks[7] = static_cast<std::uint8_t>(height & 0xFF);
  blocks[8] = static_cast<std::uint8_t>(height >> 8);
  return gifFile(screenWidth, screenHeight, rampTable(), {blocks});
}

QImage expectedOf(const GifImage& image) {
  QImage expected(image.width, image.height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      expected.setPixel(x, y,
                        rampColour(image.indices[static_cast<std::size_t>(y) * image.width + x]));
  return expected;
}

class TilePictureFiles : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // Loads the file, checking that the decision came in time. The time is this thread's own
  // processor time: the work the decoder did, whatever else the machine runs beside the tests.
  Background timed(const QString& file) const {
    const qint64 before = ThreadMilliseconds();
    Background background = TilePicture(file);
    EXPECT_LT(ThreadMilliseconds() - before, kDecideMs) << file.toStdString();
    return background;
  }
  QTemporaryDir dir_;
};

TEST_F(TilePictureFiles, LoadsAGoodPictureWhole) {
  const GifImage image = patternImage(100, 50);
  ASSERT_TRUE(write(path("good.gif"), gifOf(image)));
  const Background background = TilePicture(path("good.gif"));
  EXPECT_EQ(background.outcome, TileOutcome::Tiled);
  EXPECT_EQ(background.picture, expectedOf(image));

  // The committed picture, as Qt's own reader sees it.
  const Background committed = TilePicture(kBinary5);
  EXPECT_EQ(committed.outcome, TileOutcome::Tiled);
  EXPECT_EQ(committed.picture,
            QImage(kBinary5).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// What of a GIF is shown: the first image, where the screen puts it, in the colours it names.
TEST_F(TilePictureFiles, ShowsTheFirstImageOnItsScreen) {
  const GifImage pattern = patternImage(37, 29);
  GifImage interlaced = pattern;
  interlaced.interlaced = true;
  GifImage offset = patternImage(10, 6);
  offset.left = 5;
  offset.top = 3;
  GifImage clear = patternImage(8, 8);
  clear.transparent = clear.indices[9];
  GifImage local = patternImage(8, 8);
  for (int n = 0; n < 256; ++n) local.localTable.insert(local.localTable.end(), {9, 9, 9});
  GifImage wide = patternImage(40, 4);
  // A run long enough to fill the table, then a pattern that needs codes defined after it.
  GifImage run = solidImage(300, 300, 7);
  for (int n = 0; n < 300 * 60; ++n) run.indices[300 * 200 + n] = static_cast<std::uint8_t>(n * 13);

  const auto of = [](const GifImage& image, int x, int y) {
    return rampColour(image.indices[static_cast<std::size_t>(y) * image.width + x]);
  };
  const struct {
    const char* why;
    Bytes file;
    QImage expected;
  } rows[] = {
      {"rows sent in four passes land where they belong",
       gifFile(37, 29, rampTable(), {imageBlocks(interlaced)}), expectedOf(pattern)},
      {"a later image is not drawn over the first",
       gifFile(37, 29, rampTable(), {imageBlocks(pattern), imageBlocks(solidImage(37, 29, 1))}),
       expectedOf(pattern)},
      {"a full table kept instead of cleared (deferred clear)",
       gifFile(300, 300, rampTable(), {imageBlocks(run, true)}), expectedOf(run)},
      {"a screen of no size is as large as the image",
       gifFile(0, 0, rampTable(), {imageBlocks(pattern)}), expectedOf(pattern)},
      {"an image wider than its screen is cut at the screen's edge",
       gifFile(25, 4, rampTable(), {imageBlocks(wide)}), expectedOf(wide).copy(0, 0, 25, 4)},
      {"outside an offset image the screen is transparent, so the window's black shows",
       gifFile(20, 12, rampTable(), {imageBlocks(offset)}),
       [&] {
         QImage expected(20, 12, QImage::Format_ARGB32_Premultiplied);
         expected.fill(0);
         for (int y = 0; y < 6; ++y)
           for (int x = 0; x < 10; ++x) expected.setPixel(x + 5, y + 3, of(offset, x, y));
         return expected;
       }()},
      {"an image wholly right of its screen leaves the screen transparent",
       gifFile(4, 3, rampTable(), {imageBlocks(offset)}),
       [] {
         QImage expected(4, 3, QImage::Format_ARGB32_Premultiplied);
         expected.fill(0);
         return expected;
       }()},
      {"the transparent index of the graphic control block", gifOf(clear),
       [&] {
         QImage expected = expectedOf(clear);
         for (int y = 0; y < 8; ++y)
           for (int x = 0; x < 8; ++x)
             if (clear.indices[static_cast<std::size_t>(y) * 8 + x] == clear.transparent)
               expected.setPixel(x, y, 0);
         return expected;
       }()},
      {"a local table replaces the screen's", gifOf(local),
       [] {
         QImage expected(8, 8, QImage::Format_ARGB32_Premultiplied);
         expected.fill(qRgb(9, 9, 9));
         return expected;
       }()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    ASSERT_TRUE(write(path("picture.gif"), row.file));
    const Background background = TilePicture(path("picture.gif"));
    EXPECT_EQ(background.outcome, TileOutcome::Tiled);
    EXPECT_EQ(background.picture.size(), row.expected.size());
    EXPECT_TRUE(background.picture == row.expected) << "the pixels differ";
  }
}

TEST_F(TilePictureFiles, EveryBadPictureLeavesNothingToTileAndReturnsAtOnce) {
  const QByteArray gif = committedGif();
  ASSERT_FALSE(gif.isEmpty());
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) &&
              QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG"));
  const Bytes good = gifOf(patternImage(16, 16));
  const auto edited = [&good](std::size_t at, std::uint8_t value) {
    Bytes bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::size_t image = 13 + 768;  // the image descriptor, after the header and the table
  const struct {
    const char* name;
    std::function<bool(const QString&)> make;
    TileOutcome outcome;
    const char* why;
  } rows[] = {
      {"missing.gif", [](const QString&) { return true; }, TileOutcome::NotAFile,
       "no file at the path"},
      {"folder.gif", [](const QString& p) { return QDir().mkdir(p); }, TileOutcome::NotAFile,
       "a directory"},
      {"pipe.gif", [](const QString& p) { return mkfifo(qPrintable(p), 0600) == 0; },
       TileOutcome::NotAFile, "a named pipe, which opened would block start-up"},
      {"loop.gif",
       [this](const QString& p) {
         return QFile::link(path("loop2.gif"), p) && QFile::link(p, path("loop2.gif"));
       },
       TileOutcome::NotAFile, "a symlink loop"},
      {"dangling.gif", [this](const QString& p) { return QFile::link(path("nowhere.gif"), p); },
       TileOutcome::NotAFile, "a link to nothing"},
      {"garbage.gif", [](const QString& p) { return write(p, QByteArray("not a picture at all")); },
       TileOutcome::NotAGif, "no known format"},
      {"empty.gif", [](const QString& p) { return write(p, QByteArray()); }, TileOutcome::NotAGif,
       "zero bytes"},
      {"png.gif", [&](const QString& p) { return write(p, png); }, TileOutcome::NotAGif,
       "a good PNG under a GIF's name: only a GIF is read"},
      {"progressive.gif",
       [](const QString& p) { return write(p, testing::progressiveJpeg(4096, 478408)); },
       TileOutcome::NotAGif,
       "a JPEG whose 478,408 scans each make a JPEG decoder walk 65,536 blocks"},
      {"signature.gif", [](const QString& p) { return write(p, QByteArray("GIF89a")); },
       TileOutcome::Unreadable, "a GIF cut off after its signature"},
      {"truncated.gif", [&](const QString& p) { return write(p, gif.left(gif.size() * 2 / 3)); },
       TileOutcome::Unreadable, "a GIF cut off inside its image data, which Qt would half show"},
      {"no-trailer.gif", [&](const QString& p) { return write(p, gif.left(gif.size() - 1)); },
       TileOutcome::Unreadable, "every pixel there but the stream never ends"},
      {"header-only.gif", [&](const QString& p) { return write(p, gif.left(40)); },
       TileOutcome::Unreadable, "a GIF cut off inside its colour table"},
      {"no-image.gif", [](const QString& p) { return write(p, gifFile(8, 8, rampTable(), {})); },
       TileOutcome::Unreadable, "a whole GIF that holds no image"},
      {"short-data.gif",
       [](const QString& p) {
         GifImage image = patternImage(16, 16);
         Bytes blocks = imageBlocks(image);
         image.height = 17;  // declares one row more than its data holds
         blocks[7] = 17;
         return write(p, gifFile(16, 17, rampTable(), {blocks}));
       },
       TileOutcome::Unreadable, "the end code comes before the last row"},
      {"code-size-9.gif", [&](const QString& p) { return write(p, edited(image + 10, 9)); },
       TileOutcome::Unreadable, "indices of more than 8 bits"},
      {"unknown-block.gif",
       [&](const QString& p) {
         Bytes bytes = good;
         bytes.insert(bytes.end() - 1, 0x99);
         return write(p, bytes);
       },
       TileOutcome::Unreadable, "a block that no GIF has, after the image"},
      {"later-cut.gif",
       [](const QString& p) {
         Bytes bytes = gifFile(8, 8, rampTable(),
                               {imageBlocks(patternImage(8, 8)), imageBlocks(patternImage(8, 8))});
         bytes.resize(bytes.size() - 4);
         return write(p, bytes);
       },
       TileOutcome::Unreadable, "the first image whole, the second cut off"},
      {"zero-width.gif", [](const QString& p) { return write(p, declaring(0, 128, 0, 128)); },
       TileOutcome::Empty, "would make a tiling step of 0"},
      {"zero-height.gif", [](const QString& p) { return write(p, declaring(128, 0, 128, 0)); },
       TileOutcome::Empty, "would make a tiling step of 0"},
      {"huge.gif", [](const QString& p) { return write(p, declaring(30000, 30000, 30000, 30000)); },
       TileOutcome::TooLarge, "3.6 GB of pixels declared: refused before decoding"},
      {"square-past.gif",
       [](const QString& p) { return write(p, declaring(4097, 4096, 4097, 4096)); },
       TileOutcome::TooLarge, "4096 pixels past 64 MiB"},
      {"thin-past.gif",
       [](const QString& p) { return write(p, declaring(65535, 257, 65535, 257)); },
       TileOutcome::TooLarge, "the longest side a GIF has, one row past 64 MiB"},
      {"huge-screen.gif", [](const QString& p) { return write(p, declaring(30000, 30000, 1, 1)); },
       TileOutcome::TooLarge, "a screen of 30000 by 30000 round a small image"},
      {"huge-image.gif", [](const QString& p) { return write(p, declaring(16, 16, 8192, 8192)); },
       TileOutcome::TooLarge, "a small screen round an image that would take 256 MiB to decode"},
      {"long.gif",
       [&](const QString& p) {
         QFile file(p);
         return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size() &&
                file.resize(kMaxTileFileBytes + 1);
       },
       TileOutcome::TooLarge, "more bytes than any picture under the pixel bound needs"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const QString file = path(row.name);
    ASSERT_TRUE(row.make(file)) << row.name;
    const Background background = timed(file);
    EXPECT_EQ(background.outcome, row.outcome) << row.name;
    EXPECT_TRUE(background.picture.isNull()) << row.name;
  }
  EXPECT_EQ(TilePicture(QStringLiteral("/dev/null")).outcome, TileOutcome::NotAFile) << "a device";
}

// Large and hostile pictures within the bounds tile as any other, decided in time.
TEST_F(TilePictureFiles, KeepsWhatFitsTheBoundsHoweverItIsShaped) {
  const auto solid = [](int width, int height) {
    return gifFile(width, height, rampTable(), {imageBlocks(solidImage(width, height, 5), true)});
  };
  const Bytes frames = testing::manyFrameGif(4096, 1914);
  ASSERT_LT(frames.size(), 16u << 20) << "the animation of the report fits the old file bound";
  const struct {
    const char* why;
    Bytes file;
    QSize size;
    std::uint32_t colour;
  } rows[] = {
      {"a 1 by 1 tile is valid", solid(1, 1), {1, 1}, rampColour(5)},
      {"exactly 64 MiB of pixels", solid(4096, 4096), {4096, 4096}, rampColour(5)},
      {"long and thin, a side past 4096", solid(4100, 10), {4100, 10}, rampColour(5)},
      {"the longest side a GIF has, at exactly 64 MiB",
       solid(65535, 256),
       {65535, 256},
       rampColour(5)},
      {"1,914 frames of 4096 by 4096: the first is shown, the others passed over",
       frames,
       {4096, 4096},
       rampColour(1)},
      {"42 million clear codes before the one pixel",
       testing::clearCodeFlood(42'000'000),
       {1, 1},
       rampColour(3)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    ASSERT_TRUE(write(path("big.gif"), row.file));
    const Background background = timed(path("big.gif"));
    EXPECT_EQ(background.outcome, TileOutcome::Tiled);
    EXPECT_EQ(background.picture.size(), row.size);
    if (background.picture.size() != row.size) continue;
    const QImage& picture = background.picture;
    for (const QPoint at : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1),
                            QPoint(picture.width() / 2, picture.height() / 2)})
      EXPECT_EQ(picture.pixel(at), row.colour);
  }
  const GifImage thin = patternImage(4100, 10);
  ASSERT_TRUE(write(path("thin.gif"), gifOf(thin)));
  EXPECT_EQ(TilePicture(path("thin.gif")).picture, expectedOf(thin)) << "every pixel of a thin one";
  ASSERT_TRUE(QFile::link(path("thin.gif"), path("link.gif")));
  EXPECT_EQ(TilePicture(path("link.gif")).outcome, TileOutcome::Tiled) << "links are followed";
}

TEST_F(TilePictureFiles, AnUnreadableFileIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  ASSERT_TRUE(write(path("locked.gif"), gifOf(patternImage(4, 4))));
  ASSERT_EQ(chmod(qPrintable(path("locked.gif")), 0), 0);
  EXPECT_EQ(TilePicture(path("locked.gif")).outcome, TileOutcome::Unreadable);
}

TEST(TilePicture, AnEmptyPathDoesNothing) {
  const Background background = TilePicture(QString());
  EXPECT_EQ(background.outcome, TileOutcome::NoPath);
  EXPECT_TRUE(background.picture.isNull());
}

}  // namespace
}  // namespace vantrel
