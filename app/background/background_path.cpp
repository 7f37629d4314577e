// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

#include "app/background/background_path.h"

#include <QDir>

namespace vantrel {

QString backgroundPath([[maybe_unused]] const QString& applicationDir) {
#ifdef Q_OS_WIN
  return QStringLiteral("c:\\Program Files\\Corvane\\binary5.gif");
#else
  return QDir::cleanPath(applicationDir + QStringLiteral("/../share/vantrel/binary5.gif"));
#endif
}

}  // namespace vantrel
