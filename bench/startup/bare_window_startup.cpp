// The yardstick: a bare Qt Widgets window of the start screen's size, up to its first paint.

#include "first_paint_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(528, 400);
    window.show();
    reportFirstPaint(app);
    return app.exec();
}
