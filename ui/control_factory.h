#pragma once

#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

// A button of the layout: never a default button, named for tests and screen readers.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, const QRect& geometry);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, const QRect& geometry, const QFont& font);

// A label that sizes itself to its one-line caption and keeps its clicks to itself; left and
// top in twips.
QLabel* makeAutoLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                      int top);
