#pragma once

#include "app/x_display_probe.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// Where an X display answers, the game runs on it, through XWayland in a Wayland session: there
// the window manager takes the layout's fixed positions and frame hints (no minimise, maximise
// or close button), which a Wayland compositor does not. Where none answers in time, it runs
// natively on Wayland, or, with no Wayland either, says why and does not start. A platform the
// user chose (QT_QPA_PLATFORM, or -platform on the command line) stands where it is there; an X
// display or a Wayland socket asked for and not there is told as the game's own choice tells it.
struct PlatformChoice
{
    // The QT_QPA_PLATFORM to start with; empty leaves the user's choice.
    QByteArray platform;
    // Whether there is a display to start on.
    bool starts = true;
    // One line for the standard error when the choice is not the plain one; empty otherwise.
    QString why;
    // The X display named is gone, silent or without its screen: nothing later may try it (the
    // session bus's X11 autolaunch would wait for a silent one for ever).
    bool forgetX = false;
};

// What the choice may ask of the machine: the X display named, and whether a file exists (the
// Wayland compositor's socket).
struct DisplayProbes
{
    std::function<XAnswer(const QByteArray& display)> askX;
    std::function<bool(const QString& path)> exists;
};

// The choice from the environment and the arguments (the program's name first), asking the
// probes only where their answer decides.
PlatformChoice choosePlatform(const QProcessEnvironment& environment, const QStringList& arguments,
                              const DisplayProbes& probes);

// The choice for this process, with the X display given a second to answer: sets
// QT_QPA_PLATFORM, leaves an X display that is no good out of the environment, and tells why on
// the standard error. Called before the application object exists. Returns false when the game
// cannot start.
bool choosePlatformForThisProcess(int argc, char* argv[]);
