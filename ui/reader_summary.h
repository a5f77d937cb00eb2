#pragma once

#include <QString>
#include <QWidget>

// Where the keyboard's focus rests to tell a screen reader a sentence: its name is the sentence
// it holds, which a screen reader speaks as the focus arrives and shows in braille while it
// stays. It paints nothing and takes no press, so a mouse player never meets it, and Space or
// Enter on it presses nothing. It takes the focus only as its window gives it.
class ReaderSummary : public QWidget
{
    Q_OBJECT

public:
    explicit ReaderSummary(QWidget* parent = nullptr);

    // The sentence it says from now on. Set before the focus comes to it: a change of the
    // focused control's name breaks a screen reader on Qt before 6.8, so none is signalled.
    void hold(const QString& sentence) { sentence_ = sentence; }
    const QString& sentence() const { return sentence_; }

private:
    QString sentence_;
};
