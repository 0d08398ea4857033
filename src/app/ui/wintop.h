#pragma once
// Stay on top.
class QWidget;

namespace Wintop {

// Puts the window above all ordinary windows, or back among them; its
// position, size, contents and visibility stay as they were.
void SetTopmost(QWidget* window, bool on);

}  // namespace Wintop
