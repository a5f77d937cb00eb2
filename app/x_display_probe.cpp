/*
 * Tests an X display from a forked child, which connects through xcb and sends its verdict as one
 * byte down a pipe. The parent polls the other end: a valid byte is the answer, a pipe closed
 * without one means Refuses, and a poll that runs out leaves Silent.
 */
#include "x_display_probe.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// What the child asks and writes back, as one byte.
[[noreturn]] void answerInChild(const QByteArray& display, int answerFd)
{
    // Asked for the screen, xcb checks that the server has the one named.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
    XAnswer answer = XAnswer::Refuses;
    switch (xcb_connection_has_error(connection)) {
    case 0:
        answer = XAnswer::Answers;
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        answer = XAnswer::NoSuchScreen;
        break;
    default:
        break;
    }
    const char byte = char(answer);
    const bool written = write(answerFd, &byte, 1) == 1;
    // Leaves without running the exit handlers and stream flushes copied from the parent.
    _exit(written ? 0 : 1);
}

} // namespace

XAnswer askXDisplay(const QByteArray& display, std::chrono::milliseconds deadline)
{
    int fds[2];
    if (pipe(fds) != 0)
        return XAnswer::Refuses;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        answerInChild(display, fds[1]);
    }
    // The parent must drop its copy of the write end, or a child that died silently would never
    // show as end of file.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return XAnswer::Refuses;
    }
    XAnswer answer = XAnswer::Silent;
    pollfd ready{fds[0], POLLIN, 0};
    int polled;
    do {
        polled = poll(&ready, 1, int(deadline.count()));
    } while (polled < 0 && errno == EINTR);
    char byte = 0;
    if (polled > 0 && read(fds[0], &byte, 1) == 1 && byte >= char(XAnswer::Answers) &&
        byte <= char(XAnswer::Silent))
        answer = XAnswer(byte);
    else if (polled > 0)
        answer = XAnswer::Refuses; // the child ended without an answer
    close(fds[0]);
    // The kill has to come before the wait below, which would otherwise last as long as the stuck
    // connection. The wait then reaps the child, so no zombie remains.
    if (answer == XAnswer::Silent)
        kill(child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return answer;
}
