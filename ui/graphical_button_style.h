#pragma once

#include <QProxyStyle>

// Buttons in the graphical style: a button whose palette sets a button colour of its own shows
// it as a flat face inside the frame the application's style draws; pressed, the face darkens
// as the style's own faces do. Every other button looks as the application's style has it.
class GraphicalButtonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    GraphicalButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
