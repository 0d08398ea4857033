#include "app/wintop.h"

#include <QWidget>

namespace Wintop {

// Changing a window's flags hides it: it is shown again where it was.
void SetTopmost(QWidget* window, bool on) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) {
        return;
    }
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setGeometry(geometry);
    window->show();
}

}  // namespace Wintop
