#pragma once

class QApplication;

// Qt's own Russian texts for the standard buttons and dialogs.
void InstallRussianTranslations(QApplication& app);

// The faces the layout names, mapped to the free fonts with the same metrics, and the default
// font of every control.
void InstallGameFonts(QApplication& app);
