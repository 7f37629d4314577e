// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// ImageList: an ordered collection of pictures of one size, read by 1-based index.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace vantrel {

class ImageList {
 public:
  ImageList() = default;

  // Nothing unless there is at least one picture, none is null and all have one size.
  static std::optional<ImageList> fromPictures(std::vector<QPixmap> pictures);

  int count() const { return static_cast<int>(pictures_.size()); }
  QSize imageSize() const { return pictures_.empty() ? QSize() : pictures_.front().size(); }

  // Picture number index, 1 to count(); a null pixmap for any other number.
  QPixmap image(int index) const;

 private:
  explicit ImageList(std::vector<QPixmap> pictures) : pictures_(std::move(pictures)) {}

  std::vector<QPixmap> pictures_;
};

// The pictures folder/1.gif to folder/<count>.gif, in this order, as one list. The program's own
// lists are built into it as resources: ":/ImageList1", ":/ImageList2" and ":/ImageList3".
std::optional<ImageList> loadImageList(const QString& folder, int count);

}  // namespace vantrel
