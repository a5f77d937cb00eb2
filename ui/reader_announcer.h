#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Hands a sentence to a screen reader as the game goes on, wherever the focus is. A screen
// reader passes over most changes of controls that lack the focus, and it breaks on a change of
// the focused control's name or description on Qt before 6.8 (the event carries the object, not
// the text). So from Qt 6.8 the sentence goes as an announcement; before, this control is a
// notification that shows itself anew with the sentence, which a screen reader speaks on its
// own. The sentence is the text of a label inside it, which is where a screen reader takes a
// notification's text for braille and for its history of notifications. It paints nothing and
// lets every press through.
class ReaderAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit ReaderAnnouncer(QWidget* parent);

    void announce(const QString& sentence);
    // The sentence last announced, which the label inside holds.
    const QString& sentence() const { return sentence_; }

signals:
    // A sentence has gone to the screen reader.
    void announced(const QString& sentence);

private:
    QString sentence_;
    QLabel* text_ = nullptr;
};
