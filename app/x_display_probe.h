#pragma once

#include <QByteArray>
#include <chrono>

// What an X display named by DISPLAY's syntax says when asked for a connection.
enum class XAnswer
{
    Answers,      // it sent its setup, and has the screen named
    Refuses,      // no server there, or it turned the connection down
    NoSuchScreen, // it answered, without the screen named
    Silent,       // no setup came within the time allowed
};

// Connects to the display and waits for its setup, at most the time given: a server that
// accepts and never replies (a stopped one, a stray listener) would keep xcb waiting for ever.
// The question is asked in a child process, which is killed once the time is up.
XAnswer askXDisplay(const QByteArray& display, std::chrono::milliseconds deadline);
