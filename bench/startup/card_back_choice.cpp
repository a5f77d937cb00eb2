// Puts a picture in a program folder as its card back, for the start-up benchmark to start the
// game on: "chosen" as the settings store it (the picture chosen with "Загрузить", then OK), or
// "full" as a card back saved before pictures were kept small (the whole picture as BMP).
// Usage: mirtavo-startup-card-back chosen|full PICTURE FOLDER

#include "core/shared_state.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "screens/rules/settings_screen_rules.h"
#include "ui/qt_picture_files.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

namespace {

bool storeChosen(const QString& picture, const QString& folder)
{
    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    QtPictureFiles pictures;
    SettingsScreenRules settings(SettingsServices{shared, dialogs, screens, pictures, folder});
    settings.load();
    dialogs.expectOpenFile(QString(), picture);
    settings.clickLoad();
    settings.clickOk();
    return screens.closed(Screen::Settings) && dialogs.exhausted();
}

bool storeFull(const QString& picture, const QString& folder)
{
    QImageReader reader(picture);
    reader.setAllocationLimit(0);
    return reader.read().save(QDir(folder).filePath(kCardBackFileName), "BMP");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (arguments.size() != 4 ||
        (mode != QStringLiteral("chosen") && mode != QStringLiteral("full"))) {
        std::fprintf(stderr, "Usage: mirtavo-startup-card-back chosen|full PICTURE FOLDER\n");
        return 2;
    }
    const bool stored = mode == QStringLiteral("chosen") ? storeChosen(arguments[2], arguments[3])
                                                         : storeFull(arguments[2], arguments[3]);
    if (!stored) {
        std::fprintf(stderr, "mirtavo-startup-card-back: the card back was not stored\n");
        return 1;
    }
    return 0;
}
