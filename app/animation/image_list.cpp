// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/animation/image_list.h"

#include <algorithm>

namespace vantrel {

std::optional<ImageList> ImageList::fromPictures(std::vector<QPixmap> pictures) {
  if (pictures.empty()) return std::nullopt;
  const QSize size = pictures.front().size();
  const bool uniform = std::all_of(pictures.begin(), pictures.end(), [&](const QPixmap& picture) {
    return !picture.isNull() && picture.size() == size;
  });
  if (!uniform) return std::nullopt;
  return ImageList(std::move(pictures));
}

QPixmap ImageList::image(int index) const {
  if (index < 1 || index > count()) return QPixmap();
  return pictures_[static_cast<std::size_t>(index - 1)];
}

std::optional<ImageList> loadImageList(const QString& folder, int count) {
  std::vector<QPixmap> pictures;
  pictures.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int n = 1; n <= count; ++n)
    pictures.emplace_back(folder + QStringLiteral("/%1.gif").arg(n), "GIF");
  return ImageList::fromPictures(std::move(pictures));
}

}  // namespace vantrel
