#pragma once

#include <QFont>
#include <QString>

// A font of the layout: face, size in points, and style.
inline QFont LayoutFont(const QString& family, qreal pointSize, bool bold = false,
                        bool italic = false, bool underline = false)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
