#pragma once
// The placement record's rectangles on Qt: a window's outer (frame)
// rectangle in screen coordinates, and the screen it is on.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

struct ScreenInfo {
    int width = 0;
    int height = 0;
    int pixelsPerInch = 96;
    QRect area;     // the screen itself
    QRect desktop;  // every screen together
};

ScreenInfo screenOf(const QWidget& window);

// Thickness of the window's frame on each side; zero before the windowing
// system has framed it.
QMargins frameMargins(const QWidget& window);

// The window's outer rectangle as the frame it has now makes it.
QRect outerRect(const QWidget& window);

// The frame the window has, or else the one it had when last seen framed
// (a hidden window loses its frame); zero when it was never framed.
QMargins knownFrameMargins(QWidget& window);

// The outer rectangle the window has, or gets back, in its normal state;
// for a window not yet framed in that state (opened maximized, say), the
// rectangle applyOuterRect gave it.
QRect outerNormalRect(QWidget& window);

// The outer rectangle a window is to take, given its outer size.
using OuterTarget = std::function<QRect(const QSize& outerSize)>;

// Moves the window's outer top-left corner to the target's and, when
// `resize`, gives the window the target's outer size, kept within the
// desktop; a target whose title bar would lie on no screen is moved onto the
// nearest screen's available area. A window not framed yet is placed with
// the frame it last had and placed again once the windowing system has
// framed it, so that what a save reads back is exactly what was applied.
void applyOuterRect(QWidget& window, const OuterTarget& target, bool resize);
void applyOuterRect(QWidget& window, const QRect& outer, bool resize);

// Whether the window system tells where windows are and takes the places
// asked of it; a Wayland compositor does neither.
bool windowSystemGivesPositions();

// A window never framed yet is placed, until it is, as if it had the frame
// `framed` has or last had: the windows of one program are framed alike.
void guessFrameFrom(QWidget& window, QWidget& framed);

// A window the user can resize, as opposed to one of fixed size.
bool isSizeable(const QWidget& window);
