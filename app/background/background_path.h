// SPDX-FileCopyrightText: 2026 The Vantrel authors
// SPDX-License-Identifier: MIT

// backgroundPath: where the window looks for its background picture, binary5.gif. On Windows that
// is the fixed path under Program Files, as the earlier program had it.
// Elsewhere it is the package's own data folder found from the program's own folder, so
// <prefix>/bin/vantrel reads <prefix>/share/vantrel/binary5.gif; the build lays the file out the
// same way next to the program built in <build>/app.
#pragma once

#include <QString>

namespace vantrel {

// applicationDir: the folder holding the executable (QCoreApplication::applicationDirPath()).
QString backgroundPath(const QString& applicationDir);

}  // namespace vantrel
