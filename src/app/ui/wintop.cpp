#include "app/ui/wintop.h"

#include <QWidget>
#include <QWindow>

namespace Wintop {

// The flag goes to the native window directly: setting it through the
// widget would hide the window and show it again, running its hide and show
// handlers as if it had been closed and reopened.
void SetTopmost(QWidget* window, bool on) {
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) {
        return;
    }
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle()) {
        handle->setFlags(flags);
    }
}

}  // namespace Wintop
