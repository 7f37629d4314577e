// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// vantrel_pictures OUTPUT_DIR: draws every picture of the program and writes it under OUTPUT_DIR,
// which for the committed set is the repository's assets/ folder. The same run always gives the
// same bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "tools/pictures/assets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const vantrel::pictures::Assets assets = vantrel::pictures::allAssets();
  if (!assets.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(assets.error));
    return 1;
  }
  for (const auto& file : assets.files) {
    const QString path = out.filePath(file.path);
    QFile target(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !target.open(QIODevice::WriteOnly) ||
        target.write(file.bytes) != file.bytes.size() || !target.flush()) {
      std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
