#pragma once

class QWidget;

// Enter and the keypad's Enter press the focused button of the window, as Space does. The
// screens' buttons are never default buttons, so without this Enter would press none of them: a
// button passes the key up to its window, where this takes it.
void pressFocusedButtonOnEnter(QWidget& window);
