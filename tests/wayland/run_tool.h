// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Runs a command-line tool while this program's own event loop keeps turning: wl-paste reads the
// clipboard from the window in this very process, which must answer it meanwhile.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

namespace vantrel::testing {

struct ToolRun {
  bool finished = false;  // within the time allowed
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

inline ToolRun RunTool(const QString& tool, const QStringList& arguments,
                       const QByteArray& input = {}, const QString& directory = {}) {
  QProcess process;
  if (!directory.isEmpty()) process.setWorkingDirectory(directory);
  QSignalSpy done(&process, &QProcess::finished);
  process.start(tool, arguments);
  ToolRun run;
  if (!process.waitForStarted(5000)) return run;
  process.write(input);
  process.closeWriteChannel();
  run.finished = done.wait(15000);
  if (!run.finished) {
    process.kill();
    process.waitForFinished(1000);
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace vantrel::testing
