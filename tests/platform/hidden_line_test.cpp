// A password typed at the terminal: the prompt shows, the line typed does
// not, echo comes back after; with no terminal, nothing at once. The child
// process gets a pseudo-terminal of its own as its controlling terminal.
#include "platform/core/hidden_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Bytes the child reports through a pipe, read once it ends.
std::string readAll(int fd) {
    std::string bytes;
    char buffer[256];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// What the terminal shows, until the child leaves it (the read fails) or a
// while passes.
std::string drain(int master, Clock::duration patience) {
    std::string shown;
    const Clock::time_point end = Clock::now() + patience;
    while (Clock::now() < end) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0) {
            break;  // the child closed its side
        }
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    return shown;
}

// Whether the terminal's echo is off, waiting for it a while.
bool echoTurnsOff(int master) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < end) {
        termios mode{};
        if (::tcgetattr(master, &mode) == 0 && (mode.c_lflag & ECHO) == 0) {
            return true;
        }
        ::usleep(2000);
    }
    return false;
}

// In the child: reports "+line" or "-", then whether echo is back on.
[[noreturn]] void readAndReport(int report) {
    ::alarm(30);  // a test gone wrong ends instead of waiting for a line
    const std::optional<std::string> line = readHiddenLine("Mot de passe : ");
    std::string said = line ? "+" + *line : "-";
    termios mode{};
    const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY);
    said += terminal >= 0 && ::tcgetattr(terminal, &mode) == 0 && (mode.c_lflag & ECHO) != 0
                ? "|echo"
                : "|quiet";
    (void)!::write(report, said.data(), said.size());
    ::_exit(0);
}

TEST(HiddenLine, ReadsTheLineTypedWithoutShowingIt) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        ::close(master);
        // A new session whose first terminal opened becomes its own.
        ::setsid();
        if (::open(slave.c_str(), O_RDWR) < 0) {
            ::_exit(1);
        }
        readAndReport(report[1]);
    }
    ::close(report[1]);
    ASSERT_TRUE(echoTurnsOff(master));
    const std::string typed =
        "s\xE9"
        "cret de 5 mots\r";
    ASSERT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    const std::string shown = drain(master, std::chrono::seconds(20));
    const std::string said = readAll(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    ::close(master);

    EXPECT_EQ(said,
              "+s\xE9"
              "cret de 5 mots|echo");
    EXPECT_NE(shown.find("Mot de passe : "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("cret"), std::string::npos) << shown;
}

TEST(HiddenLine, WithoutATerminalGivesNothing) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        ::setsid();  // leaves the controlling terminal, if there was one
        readAndReport(report[1]);
    }
    ::close(report[1]);
    const std::string said = readAll(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    EXPECT_EQ(said.substr(0, 2), "-|");
}

}  // namespace
