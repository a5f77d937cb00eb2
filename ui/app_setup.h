#pragma once

class QApplication;

// Qt's own Russian texts for the standard buttons and dialogs.
void InstallRussianTranslations(QApplication& app);

// The default font of every control, in the installed face that stands in for the layout's.
void InstallGameFonts(QApplication& app);
