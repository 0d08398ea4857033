#include "modal_helper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPolls = 500;

void poll(const std::function<void(QWidget*)>& action, int pollsLeft) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        action(modal);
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
