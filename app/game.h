#pragma once

#include <functional>

class QApplication;

// The whole program: picks the window system, builds the card table and the shared state, wires
// the screens to it, shows the start screen and runs until the exit button ends it. An argument
// that Qt does not take ends it at once, before any window opens. beforeRun, if given, sees the
// application just before the event loop starts (the start-up benchmark uses it to watch for the
// first paint).
int runGame(int argc, char* argv[], const std::function<void(QApplication&)>& beforeRun = {});
