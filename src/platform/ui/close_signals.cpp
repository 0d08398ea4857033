/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal through a self-pipe. The handler writes the
 * signal number to a nonblocking pipe, a socket notifier on the read end wakes the event loop, and
 * readSignal drains the pipe and emits closeRequested. The closing flag, shared by the handler and
 * closeRefused, makes a second signal end the process at once with status 128 plus its number.
 */
#include "platform/ui/close_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

// The self-pipe: the handler may only write a byte; the event loop reads it.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t closing = 0;

constexpr int kCloseSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onCloseSignal(int number) {
    // A second signal before closeRefused ends the program at once: SIGINT (2) exits with status
    // 130.
    if (closing != 0) {
        ::_exit(128 + number);
    }
    closing = 1;
    const char byte = static_cast<char>(number);
    const int savedErrno = errno;
    const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    (void)written;
    errno = savedErrno;
}

}  // namespace

CloseSignals::CloseSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their default action
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kCloseSignals) {
        ::sigaction(number, &action, nullptr);
    }
}

CloseSignals::~CloseSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : kCloseSignals) {
        ::sigaction(number, &action, nullptr);
    }
}

void CloseSignals::closeRefused() {
    closing = 0;
}

void CloseSignals::readSignal() {
    char byte = 0;
    // Reads every queued byte, so one wakeup emits closeRequested once.
    while (::read(pipeEnds[0], &byte, 1) == 1) {
    }
    emit closeRequested();
}
