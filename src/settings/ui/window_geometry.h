#pragma once
// The placement record's rectangles on Qt: a window's outer (frame)
// rectangle in screen coordinates, and the screen it is on.
#include <QMargins>
#include <QRect>

class QWidget;

namespace settings {

struct ScreenInfo {
    int width = 0;
    int height = 0;
    int pixelsPerInch = 96;
    QRect desktop;  // every screen together
};

ScreenInfo screenOf(const QWidget& window);

// Thickness of the window's frame on each side; zero before the windowing
// system has framed it.
QMargins frameMargins(const QWidget& window);

// The outer rectangle the window has, or gets back, in its normal state.
QRect outerNormalRect(const QWidget& window);

// Moves the window's outer top-left corner to the rectangle's and, when
// `resize`, gives the window that outer size, kept within the desktop.
void applyOuterRect(QWidget& window, const QRect& outer, bool resize);

// A window the user can resize, as opposed to one of fixed size.
bool isSizeable(const QWidget& window);

}  // namespace settings
