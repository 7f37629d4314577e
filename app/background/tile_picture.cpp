#include "app/background/tile_picture.h"

#include <gif_lib.h>

#include <QBrush>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vantrel {
namespace {

constexpr int kAllocationLimitMegabytes =
    static_cast<int>(4LL * kMaxTileSide * kMaxTileSide / (1024 * 1024));

bool withinBounds(const QSize& size) {
  return size.width() <= kMaxTileSide && size.height() <= kMaxTileSide;
}

struct GifSource {
  const QByteArray& bytes;
  qsizetype at = 0;
};

int ReadGif(GifFileType* gif, GifByteType* into, int wanted) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const auto size =
      static_cast<int>(std::min<qsizetype>(wanted, source->bytes.size() - source->at));
  std::memcpy(into, source->bytes.constData() + source->at, size);
  source->at += size;
  return size;
}

// Qt's GIF reader hands back what it could decode of a file that is cut short, and reports no
// error. giflib walks every block up to the trailer, a line at a time, so a damaged stream is
// caught without decoding more than one line of pixels.
bool CompleteGif(const QByteArray& bytes) {
  GifSource source{bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadGif, &error);
  if (!gif) return false;
  std::vector<GifPixelType> line;
  bool complete = false;
  for (GifRecordType type; DGifGetRecordType(gif, &type) == GIF_OK;) {
    if (type == TERMINATE_RECORD_TYPE) {
      complete = true;
      break;
    }
    if (type == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) != GIF_OK) break;
      const GifImageDesc& image = gif->Image;
      if (!withinBounds(QSize(image.Width, image.Height))) break;
      line.resize(static_cast<std::size_t>(image.Width));
      int row = 0;
      while (row < image.Height && DGifGetLine(gif, line.data(), image.Width) == GIF_OK) ++row;
      if (row < image.Height) break;
    } else if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) != GIF_OK) break;
      while (block && DGifGetExtensionNext(gif, &block) == GIF_OK) {
      }
      if (block) break;
    }
  }
  DGifCloseFile(gif, &error);
  return complete;
}

}  // namespace

Background TilePicture(const QString& path) {
  if (path.isEmpty()) return {{}, TileOutcome::NoPath};
  // The type is read (through links) before anything is opened: opening a named pipe would block
  // start-up until someone writes to it, and a link loop or a directory is no picture at all.
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return {{}, TileOutcome::NotAFile};
  if (info.size() > kMaxTileFileBytes) return {{}, TileOutcome::TooLarge};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, TileOutcome::Unreadable};
  // Read once, within the bound above: the checks below and the decoder see the same bytes.
  const QByteArray bytes = file.read(kMaxTileFileBytes);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMegabytes);
  // The header's size is checked before a single pixel is decoded.
  const QSize declared = reader.size();
  if (declared.isValid() && declared.isEmpty()) return {{}, TileOutcome::Empty};
  if (declared.isValid() && !withinBounds(declared)) return {{}, TileOutcome::TooLarge};
  // The allocation limit catches what the header does not tell, such as a GIF whose screen is far
  // larger than its image.
  const bool gif = reader.format() == "gif";
  const QImage picture = reader.read();
  if (picture.isNull() || (gif && !CompleteGif(bytes))) return {{}, TileOutcome::Unreadable};
  if (picture.size().isEmpty()) return {{}, TileOutcome::Empty};
  if (!withinBounds(picture.size())) return {{}, TileOutcome::TooLarge};
  return {picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), TileOutcome::Tiled};
}

void paintTiles(QPainter& painter, const QRect& area, const QPixmap& picture) {
  if (picture.isNull()) return;
  // A texture brush repeats the picture from the painter's origin in one fill, however small the
  // picture: a 1 by 1 tile costs no more than a large one.
  painter.fillRect(area, QBrush(picture));
}

}  // namespace vantrel
