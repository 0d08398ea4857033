#pragma once
// What an icon shows at title-bar size, so that two icons compare by their
// pixels rather than by identity.
#include <QIcon>
#include <QImage>
#include <QPixmap>

inline QImage iconPicture(const QIcon& icon) {
    return icon.pixmap(32).toImage();
}
