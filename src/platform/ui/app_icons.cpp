#include "platform/ui/app_icons.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* iconName(WindowIcon which) {
    switch (which) {
        case WindowIcon::Program:
            return "scrivane";
        case WindowIcon::Cipher:
            return "cipher";
        case WindowIcon::Dates:
            return "dates";
        case WindowIcon::Calculator:
            return "calculator";
        case WindowIcon::Passwords:
            return "passwords";
    }
    return "scrivane";
}

}  // namespace

// Outside any namespace: the resource's registration function is global.
// The pictures live in a static library, which the linker would otherwise
// leave out of the program.
static void loadIconResource() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(scrivane_icons);
        return true;
    }();
    (void)loaded;
}

QIcon iconFor(WindowIcon which) {
    loadIconResource();
    // One folder per rendered size, each holding every icon.
    const QString file = QString::fromLatin1(iconName(which)) + QStringLiteral(".png");
    QIcon icon;
    const QDir root(QStringLiteral(":/icons"));
    for (const QString& size : root.entryList(QDir::Dirs)) {
        const QString path = root.filePath(size + QLatin1Char('/') + file);
        if (QFileInfo::exists(path)) {
            icon.addFile(path);
        }
    }
    return icon;
}
