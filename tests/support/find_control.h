#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// A control of a screen by its name; a test that asks for one the screen lacks stops at once.
template <typename T> T* findControl(const QWidget* screen, const QString& name)
{
    T* found = screen->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}
