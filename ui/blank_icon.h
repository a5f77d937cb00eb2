#pragma once

#include <QIcon>

// The icon of a window that has none: a wholly transparent picture. A window that hands the
// window manager no icon at all gets a generic one drawn in its stead.
QIcon blankWindowIcon();
