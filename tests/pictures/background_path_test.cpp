// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Where the background picture is looked for, and that the build and the installation put it there.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/background/background_path.h"

namespace vantrel {
namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray& committedPicture() {
  static const QByteArray bytes = contents(QStringLiteral(VANTREL_ASSETS_DIR "/binary5.gif"));
  return bytes;
}

#ifdef Q_OS_WIN
TEST(BackgroundPath, IsTheFixedPathOnWindows) {
  EXPECT_EQ(backgroundPath(QStringLiteral("d:/anywhere")),
            QStringLiteral("c:\\Program Files\\Corvane\\binary5.gif"));
}
#else
TEST(BackgroundPath, IsTheDataFolderBesideTheProgramsFolder) {
  const struct {
    const char* applicationDir;
    const char* path;
    const char* why;
  } rows[] = {
      {"/usr/bin", "/usr/share/vantrel/binary5.gif", "a system installation"},
      {"/opt/vantrel/bin/", "/opt/vantrel/share/vantrel/binary5.gif", "a trailing slash"},
      {"/home/me/build/app", "/home/me/build/share/vantrel/binary5.gif", "the build tree"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(backgroundPath(QString::fromUtf8(row.applicationDir)), QString::fromUtf8(row.path))
        << row.why;
}

TEST(BackgroundPath, FindsThePictureTheBuildLaysOutBesideTheProgram) {
  ASSERT_FALSE(committedPicture().isEmpty());
  EXPECT_EQ(contents(backgroundPath(QStringLiteral(VANTREL_BUILD_DIR "/app"))), committedPicture());
}

TEST(BackgroundPath, FindsThePictureTheInstallationPutsInItsPrefix) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  QProcess install;
  install.start(QStringLiteral(VANTREL_CMAKE), {"--install", VANTREL_BUILD_DIR, "--prefix",
                                                prefix.path(), "--component", "vantrel_pictures"});
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  EXPECT_EQ(contents(backgroundPath(prefix.filePath("bin"))), committedPicture());
}
#endif

}  // namespace
}  // namespace vantrel
