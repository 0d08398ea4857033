/*
 * Resolves the running executable's real path and derives companion files beside it. When the
 * executable's folder is unwritable or is a system program folder, the companion goes into a
 * per-user fallback folder under the same file name.
 */
#include "platform/ui/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/core/file_names.h"
#include "platform/core/system_folders.h"

QString realExecutablePath() {
    const QString path = QCoreApplication::applicationFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty when the file cannot be resolved; the unresolved path is then
    // kept.
    return real.isEmpty() ? path : real;
}

QString companionPath(const QString& executable, const QString& extension,
                      const QString& fallbackFolder) {
    const QString beside =
        QString::fromStdString(withExtension(executable.toStdString(), extension.toStdString()));
    const QFileInfo besideInfo(beside);
    const QString folder = besideInfo.absolutePath();
    const bool ownFolder = QFileInfo(folder).isWritable() &&
                           !isSystemProgramFolder(folder.toStdString(), SCRIVANE_INSTALL_BINDIR);
    // With an empty fallback folder, the path beside the executable is returned even when that
    // folder cannot be written.
    if (ownFolder || fallbackFolder.isEmpty()) {
        return beside;
    }
    // The fallback folder is created so the caller can write the file there straight away.
    QDir().mkpath(fallbackFolder);
    return QDir(fallbackFolder).filePath(besideInfo.fileName());
}
