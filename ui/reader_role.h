#pragma once

#include <QAccessible>

class QWidget;

// Gives a control the role a screen reader meets it by, in place of the one Qt gives its class
// (a QFrame is a "frame", a top-level window's role, whose focus a screen reader passes over).
// Called before the control joins its window, while its accessible interface is still unmade.
void setReaderRole(QWidget* widget, QAccessible::Role role);
