// What each window hands the window system: its exact title and its icon, and for a dialog, its
// owner, its place over the owner and a width for its whole title.

#include "core/card.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/rigged_shuffle.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/scripted_event_pump.h"
#include "screens/window/rules_screen.h"
#include "screens/window/settings_screen.h"
#include "screens/window/start_screen.h"
#include "table/window/cut_strip.h"
#include "table/window/table_widget.h"
#include "tests/support/find_control.h"
#include "tests/support/scripts_followed.h"
#include "ui/app_setup.h"
#include "ui/file_dialog_fit.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_picture_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The title an X11 window manager receives: Qt appends the application's display name, once
// one is set, to every title that does not already end in it.
QString titleShownOnX11(const QWindow* window)
{
    const QString title = window->title();
    const QString displayName = QGuiApplication::applicationDisplayName();
    const bool displayNameSet = displayName != QCoreApplication::applicationName();
    if (!displayNameSet || title.endsWith(displayName))
        return title;
    return title + QStringLiteral(" — ") + displayName;
}

// The services the screens need, all scripted, and a program folder of their own.
struct Services
{
    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats{folder.path()};
    QtPictureFiles pictures;
    QLocale locale{QLocale::Russian, QLocale::Russia};

    Services()
    {
        shared.cardTable = buildCardTable();
        shared.playerName = QStringLiteral("Анна");
        shared.playerMoney = 1000;
        random.repeatWhenDry(0.0f);
    }
};

using MakeScreen = std::function<QWidget*(Services&)>;

// Each modal dialog as the window system was handed it, answered from a script: the text to type
// into a prompt, or "ok", "yes", "no" or "cancel".
class DialogWatcher : public QObject
{
public:
    struct Seen
    {
        QString title;
        QWidget* parent;
        QWindow* transientParent;
        QRect geometry;
        QIcon icon;
    };

    using Look = std::function<void(QDialog*)>;

    // look, if given, sees each dialog once it has shown, before it is answered.
    explicit DialogWatcher(std::deque<QString> answers, Look look = {})
        : answers_(std::move(answers)), look_(std::move(look))
    {
        qApp->installEventFilter(this);
    }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }

    const std::vector<Seen>& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Looked at once the dialog has finished showing: it sizes and places itself then.
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            QMetaObject::invokeMethod(
                this, [this, dialog = QPointer<QDialog>(dialog)] { answer(dialog); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void answer(QDialog* dialog)
    {
        QVERIFY(dialog);
        // A dialog left open by a failed check would hold the test for ever.
        const auto closeAnyway = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        QWindow* window = dialog->windowHandle();
        seen_.push_back({window->title(), dialog->parentWidget(), window->transientParent(),
                         dialog->frameGeometry(), window->icon()});
        if (look_)
            look_(dialog);
        QVERIFY2(!answers_.empty(), qPrintable(window->title()));
        const QString answer = answers_.front();
        answers_.pop_front();
        if (answer.startsWith(QLatin1String("key "))) {
            // A key as the player presses it, to whatever the dialog has focused.
            QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(focused, Qt::Key(answer.mid(4).toInt()));
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            // "cancel" is what Escape gives: No to a question.
            QAbstractButton* button =
                box->button(answer == QLatin1String("ok")    ? QMessageBox::Ok
                            : answer == QLatin1String("yes") ? QMessageBox::Yes
                                                             : QMessageBox::No);
            QVERIFY2(button, qPrintable(answer));
            button->click();
        } else if (auto* prompt = qobject_cast<QInputDialog*>(dialog);
                   prompt && answer != QLatin1String("cancel")) {
            prompt->setTextValue(answer);
            prompt->accept();
        } else {
            dialog->reject();
        }
    }

    std::deque<QString> answers_;
    Look look_;
    std::vector<Seen> seen_;
};

// Another window that has the focus, as when the player has just used it: a dialog that went
// over the active window would go over this one.
struct ActiveDecoy
{
    QWidget window;

    ActiveDecoy()
    {
        window.setWindowTitle(QStringLiteral("decoy"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(screen.right() - 120, screen.bottom() - 100, 100, 80);
        window.show();
        window.activateWindow();
    }
};

// How wide a common window manager (openbox, measured) needs a window for its whole title: the
// title in its own bold face, about a fifth wider than the program's, and nine lines' height
// for the icon and the three buttons beside it.
int widthForWholeTitle(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) * 6 / 5 + 9 * metrics.height();
}

// The middles of two frames, to a pixel each way.
void compareCentres(const QRect& dialog, const QRect& owner)
{
    const QPoint offset = dialog.center() - owner.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 off").arg(offset.x()).arg(offset.y())));
}

bool isBlank(const QIcon& icon)
{
    if (icon.isNull())
        return false;
    const QImage picture = icon.pixmap(32).toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

enum class DialogKind
{
    Message,
    Prompt,
    OpenFile
};

} // namespace

Q_DECLARE_METATYPE(MakeScreen)
Q_DECLARE_METATYPE(DialogKind)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void screensHandOverTheirExactTitles_data();
    void screensHandOverTheirExactTitles();
    void dialogOpensOverItsOwner_data();
    void dialogOpensOverItsOwner();
    void tableDialogsAfterThePromptStayOverTheTable_data();
    void tableDialogsAfterThePromptStayOverTheTable();
    void messageTextStandsWhereItsIconLeavesRoom_data();
    void messageTextStandsWhereItsIconLeavesRoom();
    void questionTakesAKeyAsNo_data();
    void questionTakesAKeyAsNo();
    void fileDialogPartsAreFoundByName();
    void fileDialogShowsItsColumnsWhole();
    void fileDialogStaysOnANarrowScreen();

private:
    QTemporaryDir settingsHome_;
};

void TestWindows::initTestCase()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Qt's file dialog keeps its columns and side bar in the user's settings: the tests neither
    // start from the user's nor leave theirs behind.
    QVERIFY(settingsHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome_.path()));
    setApplicationIdentity();
    installRussianTranslations(*app);
    installGameFonts(*app);
}

void TestWindows::screensHandOverTheirExactTitles_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ownIcon");
    QTest::addColumn<Qt::WindowFlags>("flags");
    // A title bar alone: no minimise, maximise or close button. A normal window has its entry in
    // the task bar; the rules, a tool window with a close button (which brings its menu), have
    // none.
    const Qt::WindowFlags titleOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    QTest::newRow("start") << MakeScreen([](Services& s) {
        return new StartScreen(StartServices{s.shared, s.dialogs, s.screens, s.random, s.seats,
                                             s.folder.path(), s.locale});
    }) << QStringLiteral("Карточная игра \"Mirtavo\"")
                           << true << (Qt::Window | titleOnly);
    QTest::newRow("table") << MakeScreen([](Services& s) {
        return new TableWidget(TableServices{s.shared, s.dialogs, s.pump, s.screens, s.random,
                                             s.seats, s.folder.path(), s.locale});
    }) << QStringLiteral("Остановись вовремя!!!")
                           << true << (Qt::Window | titleOnly);
    QTest::newRow("settings") << MakeScreen([](Services& s) {
        return new SettingsScreen(
            SettingsServices{s.shared, s.dialogs, s.screens, s.pictures, s.folder.path()});
    }) << QStringLiteral("Настройки")
                              << true << (Qt::Window | titleOnly);
    QTest::newRow("rules") << MakeScreen([](Services& s) { return new RulesScreen(s.screens); })
                           << QStringLiteral("Правила игры.") << false
                           << (Qt::Tool | titleOnly | Qt::WindowCloseButtonHint |
                               Qt::WindowSystemMenuHint);
}

// The window system shows each screen's title as it stands, with nothing appended, and its own
// icon or, where it has none, a blank one rather than the window manager's generic icon; and the
// kind of window and frame it asks for.
void TestWindows::screensHandOverTheirExactTitles()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, title);
    QFETCH(bool, ownIcon);
    QFETCH(Qt::WindowFlags, flags);
    Services services;
    const std::unique_ptr<QWidget> screen(make(services));
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

    QCOMPARE(screen->windowHandle()->title(), title);
    QCOMPARE(titleShownOnX11(screen->windowHandle()), title);
    const QIcon icon = screen->windowHandle()->icon();
    QVERIFY(!icon.isNull());
    QCOMPARE(isBlank(icon), !ownIcon);
    QCOMPARE(screen->windowHandle()->flags(), flags);
}

void TestWindows::dialogOpensOverItsOwner_data()
{
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("message without a title")
        << DialogKind::Message << QString() << QStringLiteral("Mirtavo");
    QTest::newRow("exit question")
        << DialogKind::Message << QStringLiteral("Попытка выхода из игры")
        << QStringLiteral("Попытка выхода из игры");
    QTest::newRow("replace question") << DialogKind::Message << QStringLiteral("Такой уже есть")
                                      << QStringLiteral("Такой уже есть");
    QTest::newRow("bet prompt") << DialogKind::Prompt << QStringLiteral("Началось!!!")
                                << QStringLiteral("Началось!!!");
    QTest::newRow("hidden command prompt")
        << DialogKind::Prompt << QStringLiteral("Cheater") << QStringLiteral("Cheater");
    QTest::newRow("prompt without a title")
        << DialogKind::Prompt << QString() << QStringLiteral("Mirtavo");
    QTest::newRow("file dialog") << DialogKind::OpenFile << QStringLiteral("Выберите себе по вкусу")
                                 << QStringLiteral("Выберите себе по вкусу");
}

// A dialog belongs to its screen's window, not to whichever window is active: it opens centred
// over it, as wide as its whole title, with its exact title and no icon of its own.
void TestWindows::dialogOpensOverItsOwner()
{
    QFETCH(DialogKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    QWidget owner;
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Off the middle of the screen, where a dialog centred on the screen would show, but near
    // enough for the file dialog, as wide as its columns, to lie over it whole.
    owner.setGeometry(QRect(0, 0, 240, 160).translated(middle - QPoint(160, 130)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ActiveDecoy decoy;
    QVERIFY(QTest::qWaitForWindowActive(&decoy.window));
    QtDialogs dialogs([&owner] { return &owner; });
    DialogWatcher watcher(
        {kind == DialogKind::Message ? QStringLiteral("ok") : QStringLiteral("cancel")});

    switch (kind) {
    case DialogKind::Message:
        // The narrowest message the game shows: two short lines and one button.
        dialogs.message(QStringLiteral("Не мухлюйте!!!\r\nШтраф 10 $"), MessageButtons::Ok,
                        MessageIcon::None, title);
        break;
    case DialogKind::Prompt:
        QCOMPARE(dialogs.prompt(QStringLiteral("Введите ставку"), title), QString());
        break;
    case DialogKind::OpenFile:
        QCOMPARE(dialogs.openFile(title, QStringLiteral("Bitmap Picture|*.bmp")), QString());
        break;
    }

    QCOMPARE(watcher.seen().size(), std::size_t(1));
    const DialogWatcher::Seen& seen = watcher.seen().front();
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.parent, &owner);
    QCOMPARE(seen.transientParent, owner.windowHandle());
    compareCentres(seen.geometry, owner.frameGeometry());
    QVERIFY(isBlank(seen.icon));
    if (kind != DialogKind::OpenFile) {
        QVERIFY2(seen.geometry.width() >= widthForWholeTitle(shownTitle),
                 qPrintable(QString::number(seen.geometry.width())));
    }
}

void TestWindows::tableDialogsAfterThePromptStayOverTheTable_data()
{
    QTest::addColumn<std::vector<CardCode>>("deal");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("fine") << std::vector<CardCode>{} << QStringList{"abc", "ok"}
                          << QStringList{"Началось!!!", "Mirtavo"};
    // The dealer's first card is an ace.
    QTest::newRow("insurance") << std::vector<CardCode>{makeCardCode(10, 1), makeCardCode(9, 1),
                                                        makeCardCode(14, 2), makeCardCode(8, 2)}
                               << QStringList{"100", "no"}
                               << QStringList{"Началось!!!", "Возможен Миртаво"};
}

// The dialogs that follow the bet prompt open over the table, though no window is active once
// the prompt has closed.
void TestWindows::tableDialogsAfterThePromptStayOverTheTable()
{
    QFETCH(std::vector<CardCode>, deal);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    Services s;
    s.random.add(riggedShuffle(buildCardTable(), deckStartingWith(buildCardTable(), deal)));
    QtEventPump pump;
    QPointer<TableWidget> table;
    QtDialogs dialogs([&table] { return table.data(); });
    table = new TableWidget(TableServices{s.shared, dialogs, pump, s.screens, s.random, s.seats,
                                          s.folder.path(), s.locale});
    const std::unique_ptr<TableWidget> owned(table);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QTest::mouseClick(findControl<CutStrip>(table, QStringLiteral("Picture1_1")), Qt::LeftButton);
    ActiveDecoy decoy;
    QVERIFY(QTest::qWaitForWindowActive(&decoy.window));
    DialogWatcher watcher(std::deque<QString>(answers.begin(), answers.end()));

    // In the betting area, away from the stake label.
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(300, 200));

    QCOMPARE(int(watcher.seen().size()), titles.size());
    for (std::size_t i = 0; i < watcher.seen().size(); ++i) {
        const DialogWatcher::Seen& seen = watcher.seen()[i];
        QCOMPARE(seen.title, titles[int(i)]);
        QCOMPARE(seen.parent, table.data());
        QCOMPARE(seen.transientParent, table->windowHandle());
        compareCentres(seen.geometry, table->frameGeometry());
    }
}

void TestWindows::messageTextStandsWhereItsIconLeavesRoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("title");
    QTest::newRow("fine") << QStringLiteral("Не мухлюйте!!!\r\nШтраф 10 $") << MessageButtons::Ok
                          << MessageIcon::None << QString();
    QTest::newRow("replace question")
        << QStringLiteral("Хотите заменить игрока?") << MessageButtons::YesNo << MessageIcon::None
        << QStringLiteral("Такой уже есть");
    QTest::newRow("hidden command") << QStringLiteral("Следующая карта - Т") << MessageButtons::Ok
                                    << MessageIcon::None << QStringLiteral("Cheater");
    QTest::newRow("exit question, warning icon")
        << QStringLiteral("Выйти?! Точно?") << MessageButtons::YesNo << MessageIcon::Warning
        << QStringLiteral("Попытка выхода из игры");
    QTest::newRow("rules of the aces, information icon")
        << QStringLiteral("Все тузы при раздаче считаются за 11 очков.") << MessageButtons::Ok
        << MessageIcon::Information << QStringLiteral("ВАЖНО");
}

// The text of a box without an icon spans it from the layout's left margin to its right one, as
// wide as the title keeps the box, with the room below it that Qt leaves; beside an icon it
// starts past the icon.
void TestWindows::messageTextStandsWhereItsIconLeavesRoom()
{
    QFETCH(QString, text);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, title);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtDialogs dialogs([&owner] { return &owner; });
    QRect label;
    QRect iconLabel;
    QMargins margins;
    int spacing = 0;
    int width = 0;
    int buttonsTop = 0;
    const QString shown = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    DialogWatcher watcher(
        {buttons == MessageButtons::Ok ? QStringLiteral("ok") : QStringLiteral("no")},
        [&](QDialog* dialog) {
            for (const QLabel* child : dialog->findChildren<QLabel*>()) {
                if (child->text() == shown)
                    label = child->geometry();
                else if (child->isVisible() && !child->pixmap().isNull())
                    iconLabel = child->geometry();
            }
            auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
            margins = grid->contentsMargins();
            spacing = grid->verticalSpacing();
            width = dialog->width();
            buttonsTop = dialog->findChild<QDialogButtonBox*>()->y();
        });

    dialogs.message(text, buttons, icon, title);

    QVERIFY(label.isValid());
    QCOMPARE(margins.left(), margins.right());
    QCOMPARE(width - 1 - label.right(), margins.right());
    QVERIFY2(width >= widthForWholeTitle(title.isEmpty() ? QStringLiteral("Mirtavo") : title),
             qPrintable(QString::number(width)));
    if (icon == MessageIcon::None) {
        QCOMPARE(label.left(), margins.left());
        // The row an informative text would take, and the spacing on both sides of it.
        QCOMPARE(buttonsTop - 1 - label.bottom(), 2 * spacing);
    } else {
        QVERIFY(iconLabel.isValid());
        QVERIFY2(label.left() > iconLabel.right(), qPrintable(QString::number(label.left())));
    }
}

// The fit finds every part of Qt's file dialog by the name it looks for.
void TestWindows::fileDialogPartsAreFoundByName()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList missing = fileDialogParts(dialog).missing();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not found: ") + missing.join(", ")));
}

void TestWindows::questionTakesAKeyAsNo_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("key");
    QTest::newRow("insurance, Enter") << QStringLiteral("Страхуемся?") << int(Qt::Key_Return);
    QTest::newRow("insurance, keypad Enter") << QStringLiteral("Страхуемся?") << int(Qt::Key_Enter);
    QTest::newRow("insurance, Space") << QStringLiteral("Страхуемся?") << int(Qt::Key_Space);
    QTest::newRow("exit, Enter") << QStringLiteral("Выйти?! Точно?") << int(Qt::Key_Return);
    QTest::newRow("replace, Space")
        << QStringLiteral("Хотите заменить игрока?") << int(Qt::Key_Space);
}

// A question that an Enter or a Space answers is answered No: a key pressed twice, the second
// landing on the question the first one opened, buys no insurance and leaves nothing.
void TestWindows::questionTakesAKeyAsNo()
{
    QFETCH(QString, question);
    QFETCH(int, key);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtDialogs dialogs([&owner] { return &owner; });
    DialogWatcher watcher({QStringLiteral("key ") + QString::number(key)});
    QCOMPARE(dialogs.message(question, MessageButtons::YesNo, MessageIcon::None, QString()),
             MessageAnswer::No);
}

// The settings' file dialog opens wide enough for what its detail view and its side bar show,
// in the system's language, and stays on the screen.
void TestWindows::fileDialogShowsItsColumnsWhole()
{
    QTemporaryDir pictures;
    QVERIFY(QDir(pictures.path()).mkdir(QStringLiteral("Рисунки")));
    QImage picture(400, 300, QImage::Format_RGB888);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(pictures.filePath(QStringLiteral("рубашка.bmp"))));
    QVERIFY(picture.save(pictures.filePath(QStringLiteral("колода.jpg"))));
    // Qt writes no GIF; the type goes by the name.
    QFile gif(pictures.filePath(QStringLiteral("карты.gif")));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write("GIF89a");
    gif.close();
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtDialogs dialogs([&owner] { return &owner; });
    bool looked = false;
    DialogWatcher watcher({QStringLiteral("cancel")}, [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->setDirectory(pictures.path());
        auto* view = dialog->findChild<QTreeView*>();
        QHeaderView* header = view->header();
        const auto shown = [view](int row, int column) {
            return view->model()->index(row, column, view->rootIndex()).data().toString();
        };
        for (const QString& filter : files->nameFilters()) {
            files->selectNameFilter(filter);
            // The folder and one picture. The model reads the folder, then each entry's details,
            // in a thread of its own.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            for (int row = 0; row < 2; ++row)
                QTRY_VERIFY(!shown(row, 2).isEmpty() && !shown(row, 3).isEmpty());
            for (int column = 0; column < header->count(); ++column) {
                const int opened = header->sectionSize(column);
                view->resizeColumnToContents(column);
                QVERIFY2(opened >= header->sectionSize(column),
                         qPrintable(QStringLiteral("%1: %2 is %3 wide, needs %4")
                                        .arg(filter, shown(1, column))
                                        .arg(opened)
                                        .arg(header->sectionSize(column))));
                header->resizeSection(column, opened);
            }
        }
        QVERIFY2(header->length() <= view->viewport()->width(),
                 qPrintable(QString::number(header->length())));
        auto* sideBar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        for (int row = 0; row < sideBar->model()->rowCount(); ++row) {
            const QModelIndex entry = sideBar->model()->index(row, 0);
            QVERIFY2(sideBar->sizeHintForIndex(entry).width() <= sideBar->viewport()->width(),
                     qPrintable(entry.data().toString()));
        }
        QVERIFY(owner.screen()->availableGeometry().contains(dialog->frameGeometry()));
        looked = true;
    });

    QCOMPARE(dialogs.openFile(QStringLiteral("Выберите себе по вкусу"),
                              QStringLiteral("Bitmap Picture|*.bmp|JPEG|*.jpg|GIF|*.gif")),
             QString());
    QVERIFY(looked);
}

// Where the columns need more than the screen is wide, the file dialog keeps to the screen.
void TestWindows::fileDialogStaysOnANarrowScreen()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect screen = owner.screen()->availableGeometry();
    // Text large enough for the columns alone to pass the screen's width, and small enough for
    // the dialog's other rows to fit.
    const QFont ordinary = QApplication::font();
    const auto restoreFont = qScopeGuard([&ordinary] { QApplication::setFont(ordinary); });
    QFont large = ordinary;
    large.setPixelSize(screen.width() / 30);
    QApplication::setFont(large);
    QtDialogs dialogs([&owner] { return &owner; });
    bool looked = false;
    DialogWatcher watcher({QStringLiteral("cancel")}, [&](QDialog* dialog) {
        const QHeaderView* header = dialog->findChild<QTreeView*>()->header();
        QVERIFY2(header->length() > screen.width(), qPrintable(QString::number(header->length())));
        QVERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("%1 wide at %2 on a screen %3 wide")
                                .arg(dialog->frameGeometry().width())
                                .arg(dialog->frameGeometry().left())
                                .arg(screen.width())));
        looked = true;
    });

    QCOMPARE(dialogs.openFile(QStringLiteral("Выберите себе по вкусу"),
                              QStringLiteral("Bitmap Picture|*.bmp|JPEG|*.jpg|GIF|*.gif")),
             QString());
    QVERIFY(looked);
}

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
