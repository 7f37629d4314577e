// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Every committed picture of the program, as the files the generator writes under assets/.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vantrel::pictures {

struct AssetFile {
  QString path;  // relative to assets/, with forward slashes
  QByteArray bytes;
};

struct Assets {
  std::vector<AssetFile> files;
  QString error;  // empty when every file was encoded
};

Assets allAssets();

}  // namespace vantrel::pictures
