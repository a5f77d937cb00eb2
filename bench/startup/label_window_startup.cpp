// A second yardstick: the bare window with one line of text, up to its first paint. Text is
// what starts the font system, which the bare window never needs and the start screen cannot do
// without; the game against this window shows what is left once that is paid.

#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(528, 400);
    auto* label = new QLabel(QStringLiteral("Информация об игроке"), &window);
    label->move(8, 376);
    window.show();
    reportFirstPaint(app);
    return app.exec();
}
