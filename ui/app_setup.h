#pragma once

class QApplication;

// The program's names: for its data folder, its window class and its desktop entry, which gives
// the windows their icon in the task bar.
void setApplicationIdentity();

// Qt's own Russian texts for the standard buttons and dialogs.
void installRussianTranslations(QApplication& app);

// The default font of every control, in the installed face that stands in for the layout's.
void installGameFonts(QApplication& app);
