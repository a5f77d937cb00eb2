#include "blank_icon.h"

#include <QPixmap>

QIcon blankWindowIcon()
{
    // The size window managers ask for most; a transparent picture scales to any other.
    QPixmap blank(32, 32);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}
