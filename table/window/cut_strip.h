#pragma once

#include "ui/pressable_widget.h"

// One of the 52 thin slices of the deck's edge that the player clicks to cut the deck, or
// reaches by Tab and presses with Space or Enter. The mouse passes through it to the table,
// which tells which strip a press lies on.
class CutStrip : public PressableWidget
{
    Q_OBJECT

public:
    explicit CutStrip(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
