// Every control a screen reader can name carries a Russian name on every screen.

#include "core/card.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/scripted_event_pump.h"
#include "screens/window/rules_screen.h"
#include "screens/window/settings_screen.h"
#include "screens/window/start_screen.h"
#include "table/window/table_widget.h"
#include "tests/support/scripts_followed.h"
#include "ui/pressable_widget.h"
#include "ui/qt_picture_files.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

bool hasCyrillic(const QString& text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

// Buttons and what acts as one, boxes, lists, bars and pictures; labels that only show text are
// read by their text.
bool readerNamesIt(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget) ||
        qobject_cast<const PressableWidget*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QScrollBar*>(widget))
        return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->hasScaledContents();
}

// The scroll bars inside a list belong to the list, which the reader names.
bool partOfAList(const QWidget* widget, const QWidget* screen)
{
    for (const QWidget* w = widget->parentWidget(); w && w != screen; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

QStringList unnamed(const QWidget* screen)
{
    QStringList unnamed;
    for (const QWidget* widget : screen->findChildren<QWidget*>()) {
        if (readerNamesIt(widget) && !partOfAList(widget, screen) &&
            !hasCyrillic(widget->accessibleName()))
            unnamed << widget->objectName();
    }
    return unnamed;
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void everyControlHasARussianName();
};

void TestAccessibleNames::everyControlHasARussianName()
{
    QTemporaryDir folder;
    SharedState shared;
    shared.cardTable = buildCardTable();
    shared.playerName = QStringLiteral("Анна");
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    QtPictureFiles pictures;
    FixedRandomSource random;
    random.repeatWhenDry(0.0f);
    PlayerSeats seats(folder.path());
    const QLocale locale = QLocale::c();

    std::vector<std::unique_ptr<QWidget>> all;
    all.emplace_back(new StartScreen(
        StartServices{shared, dialogs, screens, random, seats, folder.path(), locale}));
    all.emplace_back(
        new SettingsScreen(SettingsServices{shared, dialogs, screens, pictures, folder.path()}));
    all.emplace_back(new RulesScreen(screens));
    all.emplace_back(new TableWidget(
        TableServices{shared, dialogs, pump, screens, random, seats, folder.path(), locale}));
    for (const auto& screen : all)
        QCOMPARE(unnamed(screen.get()), QStringList());
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
