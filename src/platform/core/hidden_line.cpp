/*
 * Reads one line from the controlling terminal with echo turned off, restoring the terminal's
 * settings afterwards and on SIGINT or SIGTERM. The descriptor and saved settings live at file
 * level so the signal handler can reach them. Systems without termios get no line.
 */
#include "platform/core/hidden_line.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

namespace {

int terminal = -1;
termios saved{};

void restoreEcho() {
    tcsetattr(terminal, TCSAFLUSH, &saved);
}

// An interruption while echo is off must not leave the terminal blind.
void restoreAndRaise(int signal) {
    restoreEcho();
    // Resetting to the default action before raising again lets the signal end the process as it
    // otherwise would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::optional<std::string> readLine(int fd) {
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t got = read(fd, &c, 1);
        if (got < 0) {
            return std::nullopt;
        }
        // End of input before a newline still returns what was read so far.
        if (got == 0 || c == '\n') {
            return line;
        }
        line += c;
    }
}

}  // namespace

std::optional<std::string> readHiddenLine(std::string_view prompt) {
    terminal = open("/dev/tty", O_RDWR | O_NOCTTY);
    if (terminal < 0) {
        return std::nullopt;
    }
    std::optional<std::string> line;
    if (tcgetattr(terminal, &saved) == 0) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        const auto oldInt = std::signal(SIGINT, restoreAndRaise);
        const auto oldTerm = std::signal(SIGTERM, restoreAndRaise);
        if (write(terminal, prompt.data(), prompt.size()) >= 0 &&
            tcsetattr(terminal, TCSAFLUSH, &quiet) == 0) {
            line = readLine(terminal);
            restoreEcho();
            (void)!write(terminal, "\n", 1);
        }
        std::signal(SIGINT, oldInt);
        std::signal(SIGTERM, oldTerm);
    }
    close(terminal);
    terminal = -1;
    // A line ending in CR LF loses its CR as well.
    if (line && line->ends_with('\r')) {
        line->pop_back();
    }
    return line;
}

#else

std::optional<std::string> readHiddenLine(std::string_view) {
    return std::nullopt;
}

#endif
