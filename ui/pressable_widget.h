#pragma once

#include <QWidget>

class QPainter;

// A control drawn by the game that acts as a button for a player without a mouse: Space or
// Enter presses it, and a screen reader meets it as a button and is offered its press. It takes
// the focus only when its window's own Tab order gives it (focusNextPrevChild): never by a click,
// and never by a move of the focus that Qt makes by itself, so a mouse player's keys never reach
// it.
class PressableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PressableWidget(QWidget* parent = nullptr);

    // What a click does, from the keyboard or a screen reader.
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
