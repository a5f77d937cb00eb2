#pragma once

#include <QString>

enum class MessageButtons
{
    Ok,
    YesNo
};

enum class MessageIcon
{
    None,
    Information,
    Question,
    Warning
};

enum class MessageAnswer
{
    Ok,
    Yes,
    No
};

// Shown when a message has no title of its own.
inline const QString kProgramTitle = QStringLiteral("Mirtavo");

// The modal dialogs the game opens. Texts may hold CR LF.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // An empty title shows the program title.
    virtual MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                  const QString& title) = 0;
    // The text typed, or "" on Cancel.
    virtual QString prompt(const QString& text, const QString& title) = 0;
    // The chosen file, or "" when cancelled. The filter lists names and patterns in pairs,
    // separated by "|": "Bitmap Picture|*.bmp|JPEG|*.jpg".
    virtual QString openFile(const QString& title, const QString& filter) = 0;
};
