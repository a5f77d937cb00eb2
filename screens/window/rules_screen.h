#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QScrollBar;
class QWheelEvent;
class Screens;

// The window "Правила_игры": the rules on a tall panel, Picture1, that the scroll bar VScroll1
// moves inside the smaller viewport Picture2. Constructing it is the screen's load.
class RulesScreen : public QWidget
{
    Q_OBJECT

public:
    explicit RulesScreen(Screens& screens, QWidget* parent = nullptr);

    // VScroll1 as play sees it: 0 at the top end of the bar, scrollMaximum() (negative) at the
    // bottom end; the value is Picture1's top in twips.
    int scrollMinimum() const;
    int scrollMaximum() const;
    int scrollValue() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void scrollChanged();
    void scrollByWheel(const QWheelEvent* event);

    Screens& screens_;
    QFrame* viewport_ = nullptr;
    QFrame* textPanel_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
};
