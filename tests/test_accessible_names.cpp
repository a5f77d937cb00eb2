// Every control a screen reader can name carries a Russian name on every screen.

#include "core/card.h"
#include "core/player_file.h"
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
#include "ui/reader_announcer.h"
#include "ui/reader_summary.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

// Buttons and what acts as one, boxes, lists, bars and the pictures shown; labels that only show
// text are read by their text.
bool readerNamesIt(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget) ||
        qobject_cast<const PressableWidget*>(widget) ||
        qobject_cast<const ReaderSummary*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QScrollBar*>(widget))
        return true;
    // An empty picture shows nothing, and a reader passes over it.
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->hasScaledContents() && !label->pixmap().isNull();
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

// Every screen, each with the services it needs.
struct AllScreens
{
    AllScreens()
    {
        shared.cardTable = buildCardTable();
        shared.playerName = QStringLiteral("Анна");
        random.repeatWhenDry(0.0f);
        writePlayerFile(folder.path(), QStringLiteral("Борис"), 1500, 0.0, 0);
        const QLocale locale = QLocale::c();
        all.emplace_back(new StartScreen(
            StartServices{shared, dialogs, screens, random, seats, folder.path(), locale}));
        all.emplace_back(new SettingsScreen(
            SettingsServices{shared, dialogs, screens, pictures, folder.path()}));
        all.emplace_back(new RulesScreen(screens));
        all.emplace_back(new TableWidget(
            TableServices{shared, dialogs, pump, screens, random, seats, folder.path(), locale}));
    }

    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    QtPictureFiles pictures;
    FixedRandomSource random;
    PlayerSeats seats{folder.path()};
    std::vector<std::unique_ptr<QWidget>> all;
};

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void everyControlHasARussianName();
    void everyButtonsNameLeadsWithItsCaption();
    void noButtonIsToldTwice();
    void rulesPanelsAreReadAsPanels();
    void playerListTellsThePlayerAndTheSelectedOnesRecord();
};

void TestAccessibleNames::everyControlHasARussianName()
{
    const AllScreens screens;
    for (const auto& screen : screens.all)
        QCOMPARE(unnamed(screen.get()), QStringList());
}

void TestAccessibleNames::everyButtonsNameLeadsWithItsCaption()
{
    // Someone who controls the game by speech says the word on the screen: a button's name
    // begins with its caption (a closing full stop aside), then tells what it does.
    const AllScreens screens;
    for (const auto& screen : screens.all) {
        for (const QPushButton* button : screen->findChildren<QPushButton*>()) {
            QString caption = button->text();
            if (caption.endsWith(QLatin1Char('.')))
                caption.chop(1);
            QVERIFY2(
                button->accessibleName().startsWith(caption),
                qPrintable(button->objectName() + QLatin1String(": ") + button->accessibleName()));
        }
    }
}

void TestAccessibleNames::noButtonIsToldTwice()
{
    // A screen reader says a button's name, then its description (a tooltip when none is set):
    // at the table the name says all, and nothing follows it.
    const AllScreens screens;
    const QWidget* table = screens.all[3].get();
    for (QPushButton* button : table->findChildren<QPushButton*>()) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(reader->text(QAccessible::Description).isEmpty(),
                 qPrintable(button->objectName() + QLatin1String(": ") +
                            reader->text(QAccessible::Description)));
    }
}

void TestAccessibleNames::rulesPanelsAreReadAsPanels()
{
    // A frame is a window's role to a screen reader, which passes over its focus: the panels
    // are panes, which it reads whole as Tab reaches them.
    const AllScreens screens;
    const QWidget* rules = screens.all[2].get();
    for (const char* name : {"Picture1", "Picture2"}) {
        const auto* panel = rules->findChild<QWidget*>(QLatin1String(name));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(panel))->role(),
                 QAccessible::Pane);
    }
}

void TestAccessibleNames::playerListTellsThePlayerAndTheSelectedOnesRecord()
{
    const AllScreens screens;
    auto* list = screens.all[0]->findChild<QListWidget*>(QStringLiteral("FileGamer"));
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Борис"));
    const auto* money = screens.all[0]->findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* stats = screens.all[0]->findChild<QLabel*>(QStringLiteral("Label3"));
    QVERIFY(!money->text().isEmpty());
    // A screen reader says nothing of a selection by itself: the record is announced.
    QCOMPARE(screens.all[0]->findChild<ReaderAnnouncer*>()->sentence(),
             QStringLiteral("Борис, ") + money->text() + QStringLiteral(", ") + stats->text());
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
