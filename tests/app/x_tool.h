// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// Runs one of the X tools (xdotool, xprop, xwininfo, import) that drive and read the real window.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::testing {

// The tool's standard output, or nothing, with its standard error as a warning, when it did not
// finish within 20 s with status 0.
inline std::optional<QByteArray> RunXTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning() << tool << arguments << process.readAllStandardError();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

}  // namespace vantrel::testing
