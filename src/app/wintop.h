#pragma once
// Stay on top.
class QWidget;

namespace Wintop {

// Puts the window above all ordinary windows, or back among them; its
// position, size and contents stay as they were, and it is shown.
void SetTopmost(QWidget* window, bool on);

}  // namespace Wintop
