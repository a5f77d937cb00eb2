#pragma once

#include <QPoint>
#include <QRect>

// The layout is measured in twips, 1/1440 inch: 15 to a pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

constexpr QPoint TwipsPoint(int x, int y)
{
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}
