#pragma once

#include "services/dialogs.h"

// The dialogs as real modal Qt dialogs over the active window.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;
};

// "Bitmap Picture|*.bmp|JPEG|*.jpg" as Qt writes it: "Bitmap Picture (*.bmp);;JPEG (*.jpg)".
QString QtFileFilter(const QString& filter);
