/*
 * Converts between the outer (frame) rectangles kept in the placement record and Qt's client
 * geometry. The frame margins are the difference between frameGeometry and geometry. Subtracting
 * them from an outer size gives the client size to resize to. Until the windowing system has
 * framed the window the margins are zero, so applyOuterRect may schedule a second resize once the
 * frame exists.
 */
#include "settings/ui/window_geometry.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace settings {
namespace {

// For example, outer 800x600 with margins 8,31,8,8 gives 784x561, capped to the desktop size. The
// minimum size is applied last, so it wins over the desktop cap.
QSize clientSizeFor(const QWidget& window, const QSize& outer, const QRect& desktop) {
    const QMargins m = frameMargins(window);
    QSize size(outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom());
    return size.boundedTo(desktop.size()).expandedTo(window.minimumSize());
}

}  // namespace

// Falls back to the primary screen. With no screen at all, the defaults come back: zero size, 96
// pixels per inch and an empty desktop.
ScreenInfo screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    ScreenInfo info;
    if (screen == nullptr)
        return info;
    info.width = screen->geometry().width();
    info.height = screen->geometry().height();
    // Logical DPI is rounded, so 120.4 gives 120.
    info.pixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    info.desktop = screen->virtualGeometry();
    return info;
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // The right and bottom margins use right() and bottom() of both rectangles; the inclusive ends
    // cancel out.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect outerNormalRect(const QWidget& window) {
    if ((window.windowState() &
         (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        return window.frameGeometry();
    }
    // normalGeometry is a client rectangle, so the frame margins are added to make it outer.
    return window.normalGeometry().marginsAdded(frameMargins(window));
}

void applyOuterRect(QWidget& window, const QRect& outer, bool resize) {
    const QRect desktop = screenOf(window).desktop;
    // A window saved on a screen that is gone would open out of reach.
    const bool reachable = desktop.isEmpty() || desktop.intersects(outer);
    // Whether the window is framed is taken before the resize, since resizing does not change it.
    const bool framed = !frameMargins(window).isNull();
    if (resize)
        window.resize(clientSizeFor(window, outer.size(), desktop));
    if (reachable)
        window.move(outer.topLeft());
    // The deferred correction is needed only when a size was asked for on a visible window that
    // had no frame yet.
    if (framed || !window.isVisible() || !resize)
        return;
    // The frame is known only once the windowing system has drawn it; the
    // client size is then corrected so the outer size is the stored one.
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window), outer, desktop] {
        // The QPointer skips a window destroyed before the timer fires. A window still unframed at
        // that point keeps its first size.
        if (target && !frameMargins(*target).isNull()) {
            target->resize(clientSizeFor(*target, outer.size(), desktop));
        }
    });
}

bool isSizeable(const QWidget& window) {
    // A window with equal minimum and maximum sizes is fixed-size.
    return window.minimumSize() != window.maximumSize();
}

}  // namespace settings
