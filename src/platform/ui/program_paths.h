#pragma once
// The files named after the program: beside it, or in the user's own folder
// when the program's folder cannot be written.
#include <QString>

// The running program's path with every symbolic link resolved.
QString realExecutablePath();

// executable with its extension replaced by extension (".txt", ".ini"); in
// fallbackFolder, under the same name, when the executable's folder cannot be
// written or is one of the system's program folders.
QString companionPath(const QString& executable, const QString& extension,
                      const QString& fallbackFolder);
