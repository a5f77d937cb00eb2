#pragma once

#include <QWidget>

// One of the 52 thin slices of the deck's edge that the player clicks to cut the deck.
class CutStrip : public QWidget
{
    Q_OBJECT

public:
    explicit CutStrip(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
