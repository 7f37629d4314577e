// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The generator reproduces the committed pictures byte for byte, and assets/ holds nothing else.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace {

std::map<QString, QByteArray> filesUnder(const QString& root) {
  std::map<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) files[path.mid(root.size() + 1)] = file.readAll();
  }
  return files;
}

TEST(PictureGenerator, ReproducesTheCommittedAssetsByteForByte) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess generator;
  generator.start(VANTREL_PICTURE_GENERATOR, {out.path()});
  ASSERT_TRUE(generator.waitForFinished(30000));
  ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

  const auto generated = filesUnder(out.path());
  const auto committed = filesUnder(VANTREL_ASSETS_DIR);
  EXPECT_EQ(generated.size(), 32u) << "3 lists of 8, binary5.gif, the .ico and 6 PNGs";
  for (const auto& [path, bytes] : generated) {
    const auto found = committed.find(path);
    ASSERT_NE(found, committed.end()) << path.toStdString() << " is not committed";
    EXPECT_TRUE(found->second == bytes) << path.toStdString() << " differs";
  }
  for (const auto& [path, bytes] : committed)
    EXPECT_TRUE(generated.count(path)) << path.toStdString() << " is not generated";
}

}  // namespace
