// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// The installation as the Debian package makes it: `cmake --install` with prefix /usr into a
// temporary DESTDIR, then what landed where, whether the installed programs run, and the package
// CPack builds from the same rules.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/background/background_path.h"
#include "app/background/tile_picture.h"

namespace {

const QString kAppId = QStringLiteral(VANTREL_APP_ID);

struct Finished {
  bool ran = false;  // started and finished within the time allowed
  int exitCode = -1;
  QString out;
  QString err;
};

Finished RunProgram(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QByteArray& input = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForStarted()) return {};
  process.write(input);
  process.closeWriteChannel();
  Finished finished;
  finished.ran = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
  finished.exitCode = process.exitCode();
  finished.out = QString::fromUtf8(process.readAllStandardOutput());
  finished.err = QString::fromUtf8(process.readAllStandardError());
  return finished;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of key in the desktop entry's main group, which is all this entry has.
QString DesktopKey(const QString& entry, const QString& key) {
  const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
  return line.match(QString::fromUtf8(Contents(entry))).captured(1);
}

class InstallLayout : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(destdir_.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir_.path());
    const Finished install =
        RunProgram(QStringLiteral(VANTREL_CMAKE),
                   {"--install", VANTREL_BUILD_DIR, "--prefix", "/usr"}, environment);
    ASSERT_TRUE(install.ran && install.exitCode == 0) << install.err.toStdString();
  }

  QString Installed(const QString& relative) const {
    return destdir_.filePath(QStringLiteral("usr/") + relative);
  }

  QTemporaryDir destdir_;
};

TEST_F(InstallLayout, EveryFileLandsInItsPlace) {
  const struct {
    QString path;
    bool executable;
    const char* why;
  } rows[] = {
      {"bin/vantrel", true, "the window, on the PATH"},
      {"bin/vantrel-cli", true, "the command line, on the PATH"},
      {"share/applications/" + kAppId + ".desktop", false, "menus list the program by its id"},
      {"share/metainfo/" + kAppId + ".metainfo.xml", false, "software centres read it by its id"},
      {"share/man/man1/vantrel-cli.1.gz", false, "man vantrel-cli, compressed"},
      {"share/man/man1/vantrel.1.gz", false, "man vantrel, compressed"},
      {"share/doc/vantrel/copyright", false, "the licence, where Debian looks for it"},
      {"share/doc/vantrel/changelog.gz", false, "the changelog, where Debian looks for it"},
      {"share/vantrel/binary5.gif", false, "the background, in the data folder beside bin"},
  };
  for (const auto& row : rows) {
    const QFileInfo file(Installed(row.path));
    EXPECT_TRUE(file.isFile() && file.size() > 0) << row.path.toStdString() << ": " << row.why;
    EXPECT_EQ(file.permission(QFile::ExeOther), row.executable)
        << row.path.toStdString() << ": " << row.why;
  }
}

TEST_F(InstallLayout, IconsAreNamedByTheIdTheDesktopEntryGivesAtTheirOwnSize) {
  const QString entry = Installed("share/applications/" + kAppId + ".desktop");
  EXPECT_EQ(DesktopKey(entry, "Icon"), kAppId);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString icon =
        Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    EXPECT_EQ(QImage(icon).size(), QSize(size, size)) << icon.toStdString();
  }
}

TEST_F(InstallLayout, DesktopEntryStartsTheInstalledProgram) {
  const QString exec = DesktopKey(Installed("share/applications/" + kAppId + ".desktop"), "Exec");
  ASSERT_FALSE(exec.isEmpty());
  EXPECT_TRUE(QFileInfo(Installed("bin/" + exec.section(' ', 0, 0))).isExecutable())
      << exec.toStdString();
}

// The metainfo's launchable must name the desktop entry installed beside it, which the
// validators of the single files cannot see.
TEST_F(InstallLayout, MetainfoAndDesktopEntryAgree) {
  const Finished validate = RunProgram(QStringLiteral("appstreamcli"),
                                       {"validate-tree", "--no-net", "--strict", Installed("")});
  ASSERT_TRUE(validate.ran);
  EXPECT_EQ(validate.exitCode, 0) << validate.out.toStdString() << validate.err.toStdString();
}

TEST_F(InstallLayout, InstalledProgramFindsAndLoadsItsBackground) {
  const QString path = vantrel::backgroundPath(Installed("bin"));
  EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(Installed("share/vantrel/binary5.gif")));
  EXPECT_EQ(Contents(path), Contents(QStringLiteral(VANTREL_ASSETS_DIR "/binary5.gif")));
  EXPECT_EQ(vantrel::TilePicture(path).outcome, vantrel::TileOutcome::Tiled);
}

TEST_F(InstallLayout, InstalledProgramsRun) {
  const Finished cli = RunProgram(Installed("bin/vantrel-cli"), {"rot13"},
                                  QProcessEnvironment::systemEnvironment(), "Hello");
  ASSERT_TRUE(cli.ran);
  EXPECT_EQ(cli.exitCode, 0) << cli.err.toStdString();
  EXPECT_EQ(cli.out, QStringLiteral("URYYB"));

  // The window runs until it is closed: still running after a second means it started.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess window;
  window.setProcessEnvironment(environment);
  window.start(Installed("bin/vantrel"), {});
  ASSERT_TRUE(window.waitForStarted());
  EXPECT_FALSE(window.waitForFinished(1000)) << window.readAllStandardError().toStdString();
  window.kill();
  window.waitForFinished();
}

// The package takes its dependencies from the binaries, plus the platform plugin Qt loads at run
// time, and holds what the installation holds.
TEST(DebianPackage, DependsOnTheQtLibrariesAndHoldsTheProgram) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const Finished cpack = RunProgram(
      QStringLiteral(VANTREL_CPACK),
      {"-G", "DEB", "-B", out.path(), "--config", VANTREL_BUILD_DIR "/CPackConfig.cmake"});
  ASSERT_TRUE(cpack.ran && cpack.exitCode == 0)
      << cpack.out.toStdString() << cpack.err.toStdString();
  const QStringList debs = QDir(out.path()).entryList({"vantrel_*.deb"}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << cpack.out.toStdString();
  const QString deb = out.filePath(debs.front());

  const Finished depends = RunProgram("dpkg-deb", {"--field", deb, "Depends"});
  ASSERT_TRUE(depends.ran && depends.exitCode == 0) << depends.err.toStdString();
  for (const char* package :
       {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"}) {
    EXPECT_TRUE(depends.out.contains(
        QRegularExpression(QStringLiteral("(^|, )%1( |,|$)")
                               .arg(QRegularExpression::escape(QString::fromLatin1(package))))))
        << package << " missing from: " << depends.out.toStdString();
  }

  const Finished contents = RunProgram("dpkg-deb", {"--contents", deb});
  ASSERT_TRUE(contents.ran && contents.exitCode == 0) << contents.err.toStdString();
  for (const QString& path :
       {QStringLiteral("./usr/bin/vantrel"), QStringLiteral("./usr/bin/vantrel-cli"),
        "./usr/share/applications/" + kAppId + ".desktop",
        "./usr/share/metainfo/" + kAppId + ".metainfo.xml",
        "./usr/share/icons/hicolor/256x256/apps/" + kAppId + ".png",
        QStringLiteral("./usr/share/man/man1/vantrel-cli.1.gz"),
        QStringLiteral("./usr/share/vantrel/binary5.gif")}) {
    EXPECT_TRUE(contents.out.contains(
        QRegularExpression(QStringLiteral(" %1$").arg(QRegularExpression::escape(path)),
                           QRegularExpression::MultilineOption)))
        << path.toStdString();
  }
}

}  // namespace
