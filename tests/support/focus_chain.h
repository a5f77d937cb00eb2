#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The names of the controls the focus visits, starting where it stands, with a Tab after each.
inline QStringList focusChain(int stops)
{
    QStringList visited;
    for (int i = 0; i < stops; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}
