#include "app_setup.h"

#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void setApplicationIdentity()
{
    // The name picks the user's data folder. No display name: the window system would show it
    // after every screen's caption.
    QCoreApplication::setApplicationName(QStringLiteral("mirtavo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mirtavo.Mirtavo"));
}

void installRussianTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void installGameFonts(QApplication& app)
{
    app.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
}
