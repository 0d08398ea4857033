/*
 * onNextModal defers to the event loop, then poll looks for an active modal widget up to 501
 * times, 10 ms apart (about five seconds), and hands the first one found to the action.
 */
#include "modal_helper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPolls = 500;

// An action that fails half-way must not leave the test waiting on the box.
void closeIfLeftOpen(QPointer<QWidget> modal) {
    if (modal != nullptr && modal->isVisible()) {
        ADD_FAILURE() << "the modal window was left open";
        modal->close();
    }
}

void poll(const std::function<void(QWidget*)>& action, int pollsLeft) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        action(modal);
        // The QPointer turns null if the action deleted the window, so the later check never
        // touches a freed widget.
        QTimer::singleShot(0, [guarded = QPointer<QWidget>(modal)] { closeIfLeftOpen(guarded); });
        return;
    }
    if (pollsLeft == 0) {
        ADD_FAILURE() << "no modal window came";
        return;
    }
    QTimer::singleShot(kPollMilliseconds, [action, pollsLeft] { poll(action, pollsLeft - 1); });
}

}  // namespace

void onNextModal(const std::function<void(QWidget*)>& action) {
    QTimer::singleShot(0, [action] { poll(action, kPolls); });
}
