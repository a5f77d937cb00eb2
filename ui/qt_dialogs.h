#pragma once

#include "services/dialogs.h"

#include <functional>

class QWidget;

// The dialogs as real modal Qt dialogs, owned by one screen's window, their frames centred over
// its frame.
class QtDialogs : public Dialogs
{
public:
    // owner gives the screen's window when a dialog opens. Asked each time, since the window
    // comes and goes with the screen; while there is none, the dialog goes over the active
    // window.
    explicit QtDialogs(std::function<QWidget*()> owner);

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;

private:
    QWidget* owner() const;

    std::function<QWidget*()> owner_;
};

// "Bitmap Picture|*.bmp|JPEG|*.jpg" as Qt writes it: "Bitmap Picture (*.bmp);;JPEG (*.jpg)".
QString qtFileFilter(const QString& filter);
