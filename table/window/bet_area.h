#pragma once

#include "ui/pressable_widget.h"

// The betting area Shape1: a white rounded outline on the table. A mouse press falls through it
// to the table, whose mouse-down decides what a press there does; Tab reaches it as one control,
// "Поле ставки", and Space or Enter on it is a press inside it.
class BetArea : public PressableWidget
{
    Q_OBJECT

public:
    explicit BetArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
