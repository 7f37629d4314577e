// backgroundPath: where the window looks for its background picture, "binary5.gif" of the folder
// "Corvane". On Windows that is the fixed path under Program Files. Elsewhere it is the installed
// data folder found from the program's own folder, so <prefix>/bin/vantrel reads
// <prefix>/share/Corvane/binary5.gif; the build lays the file out the same way next to the
// program built in <build>/app.
#pragma once

#include <QString>

namespace vantrel {

// applicationDir: the folder holding the executable (QCoreApplication::applicationDirPath()).
QString backgroundPath(const QString& applicationDir);

}  // namespace vantrel
