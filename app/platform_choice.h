#pragma once

// Where an X display answers, the game runs on it, through XWayland in a Wayland session: there
// the window manager takes the layout's fixed positions and frame hints (no minimise, maximise
// or close button), which a Wayland compositor does not. With no X display the game runs as Qt
// would choose, natively on Wayland. A platform the user chose (QT_QPA_PLATFORM, or -platform on
// the command line) stands. Called before the application object exists.
void preferX11WhereItAnswers(int argc, char* argv[]);
