#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the layout names, and the free fonts with the same metrics that stand in for them
// (Debian's fonts-liberation and fonts-urw-base35). Naming the installed faces directly spares
// the font database a search for faces this system does not have.
inline QStringList installedFaces(const QString& layoutFace)
{
    if (layoutFace == QLatin1String("Times New Roman"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    if (layoutFace == QLatin1String("Palatino Linotype"))
        return {QStringLiteral("P052"), QStringLiteral("Liberation Serif")};
    // "MS Sans Serif", "System" and the default font of every control.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

// A font of the layout: face, size in points, and style.
inline QFont layoutFont(const QString& face, qreal pointSize, bool bold = false,
                        bool italic = false, bool underline = false)
{
    QFont font;
    font.setFamilies(installedFaces(face));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // These faces hold every Latin and Cyrillic letter the game shows; not looking for other
    // fonts to borrow glyphs from halves the time to the first window.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
