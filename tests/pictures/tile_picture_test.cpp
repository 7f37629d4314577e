// TilePicture on good and bad pictures: every bad one leaves the picture null and returns at once.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/background/tile_picture.h"
#include "tests/pictures/gif_layout.h"

namespace vantrel {
namespace {

const QString kBinary5 = QStringLiteral(VANTREL_ASSETS_DIR "/binary5.gif");

QByteArray committedGif() {
  QFile file(kBinary5);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// binary5.gif with the sizes of its screen and of its one image replaced.
QByteArray gifDeclaring(int width, int height) {
  QByteArray bytes = committedGif();
  const int descriptor = 13 + 3 * 256;
  for (int at : {6, descriptor + 5}) {
    bytes[at] = static_cast<char>(width & 0xFF);
    bytes[at + 1] = static_cast<char>(width >> 8);
    bytes[at + 2] = static_cast<char>(height & 0xFF);
    bytes[at + 3] = static_cast<char>(height >> 8);
  }
  return bytes;
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 77));
  return image;
}

class TilePictureFiles : public ::testing::Test {
 protected:
  QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

TEST_F(TilePictureFiles, LoadsAGoodPictureWhole) {
  const QImage fixture = pattern(100, 50);
  ASSERT_TRUE(fixture.save(path("good.png")));
  const Background background = TilePicture(path("good.png"));
  EXPECT_EQ(background.outcome, TileOutcome::Tiled);
  EXPECT_EQ(background.picture.convertToFormat(QImage::Format_RGB32), fixture);

  const Background committed = TilePicture(kBinary5);
  EXPECT_EQ(committed.outcome, TileOutcome::Tiled);
  EXPECT_EQ(committed.picture.size(), QSize(128, 128));
}

TEST_F(TilePictureFiles, EveryBadPictureLeavesNothingToTileAndReturnsAtOnce) {
  const QByteArray gif = committedGif();
  ASSERT_FALSE(gif.isEmpty());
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
      {"garbage.gif", [](const QString& p) { return write(p, "not a picture at all"); },
       TileOutcome::Unreadable, "no known format"},
      {"empty.gif", [](const QString& p) { return write(p, QByteArray()); },
       TileOutcome::Unreadable, "zero bytes"},
      {"truncated.png",
       [](const QString& p) {
         QByteArray png;
         QBuffer buffer(&png);
         return buffer.open(QIODevice::WriteOnly) && pattern(64, 64).save(&buffer, "PNG") &&
                write(p, png.left(png.size() / 2));
       },
       TileOutcome::Unreadable, "the image data cut off"},
      {"truncated.gif", [&](const QString& p) { return write(p, gif.left(gif.size() * 2 / 3)); },
       TileOutcome::Unreadable, "a GIF cut off inside its image data, which Qt would half show"},
      {"no-trailer.gif", [&](const QString& p) { return write(p, gif.left(gif.size() - 1)); },
       TileOutcome::Unreadable, "every pixel there but the stream never ends"},
      {"header-only.gif", [&](const QString& p) { return write(p, gif.left(40)); },
       TileOutcome::Unreadable, "a GIF cut off inside its colour table"},
      {"zero-width.gif", [](const QString& p) { return write(p, gifDeclaring(0, 128)); },
       TileOutcome::Empty, "would make a tiling step of 0"},
      {"zero-height.gif", [](const QString& p) { return write(p, gifDeclaring(128, 0)); },
       TileOutcome::Empty, "would make a tiling step of 0"},
      {"huge.gif", [](const QString& p) { return write(p, gifDeclaring(30000, 30000)); },
       TileOutcome::TooLarge, "3.6 GB of pixels declared: refused before decoding"},
      {"wide.png", [](const QString& p) { return pattern(kMaxTileSide + 1, 1).save(p); },
       TileOutcome::TooLarge, "one pixel past the side bound"},
      {"huge-screen.gif",
       [&](const QString& p) {
         QByteArray bytes = gif;
         bytes[6] = bytes[8] = '\x30';
         bytes[7] = bytes[9] = '\x75';  // a screen of 30000 by 30000 round a small image
         return write(p, bytes);
       },
       TileOutcome::Unreadable, "the allocation limit stops what the header hides"},
      {"long.gif",
       [&](const QString& p) {
         QFile file(p);
         return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size() &&
                file.resize(kMaxTileFileBytes + 1);
       },
       TileOutcome::TooLarge, "more bytes than any tile needs"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const QString file = path(row.name);
    ASSERT_TRUE(row.make(file)) << row.name;
    QElapsedTimer clock;
    clock.start();
    const Background background = TilePicture(file);
    EXPECT_LT(clock.elapsed(), 1000) << row.name;
    EXPECT_EQ(background.outcome, row.outcome) << row.name;
    EXPECT_TRUE(background.picture.isNull()) << row.name;
  }
  EXPECT_EQ(TilePicture(QStringLiteral("/dev/null")).outcome, TileOutcome::NotAFile) << "a device";
}

TEST_F(TilePictureFiles, KeepsTheBoundaryCasesThatAreFine) {
  const struct {
    const char* name;
    QImage picture;
    const char* why;
  } rows[] = {
      {"one.png", pattern(1, 1), "a 1 by 1 tile is valid"},
      {"widest.png", pattern(kMaxTileSide, 1), "exactly the side bound"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(row.picture.save(path(row.name)));
    const Background background = TilePicture(path(row.name));
    EXPECT_EQ(background.outcome, TileOutcome::Tiled) << row.why;
    EXPECT_EQ(background.picture.size(), row.picture.size()) << row.why;
  }
  ASSERT_TRUE(QFile::link(path("one.png"), path("link.png")));
  EXPECT_EQ(TilePicture(path("link.png")).outcome, TileOutcome::Tiled) << "links are followed";
}

TEST_F(TilePictureFiles, AnUnreadableFileIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  ASSERT_TRUE(pattern(4, 4).save(path("locked.png")));
  ASSERT_EQ(chmod(qPrintable(path("locked.png")), 0), 0);
  EXPECT_EQ(TilePicture(path("locked.png")).outcome, TileOutcome::Unreadable);
}

TEST(TilePicture, AnEmptyPathDoesNothing) {
  const Background background = TilePicture(QString());
  EXPECT_EQ(background.outcome, TileOutcome::NoPath);
  EXPECT_TRUE(background.picture.isNull());
}

}  // namespace
}  // namespace vantrel
