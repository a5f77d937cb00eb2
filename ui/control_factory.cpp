/*
 * Builds buttons and labels as children of the given parent, which then deletes them; without a
 * parent the caller owns the result.
 */
#include "control_factory.h"

#include "twips.h"

#include <QLabel>
#include <QPushButton>

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setGeometry(geometry);
    // Inside a dialog Qt makes push buttons auto-default, so Enter would press the focused one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& accessibleName, const QRect& geometry, const QFont& font)
{
    QPushButton* button = makeButton(parent, name, caption, accessibleName, geometry);
    button->setFont(font);
    return button;
}

QLabel* makeAutoLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                      int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->move(twipsPoint(left, top));
    // Measures the caption in the font in force now; a later change of text or font needs another
    // call.
    label->adjustSize();
    return label;
}
