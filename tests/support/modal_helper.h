#pragma once
// Acting on a modal window that the code under test is about to open: the
// action runs, from the event loop, once the window is the active modal
// one, and must close it. A window that never comes, or that the action
// leaves open, fails the test; one left open is closed so nothing waits.
#include <functional>

class QWidget;

void onNextModal(const std::function<void(QWidget*)>& action);
