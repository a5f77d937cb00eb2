#include "core/card.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "core/shared_state.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/scripted_event_pump.h"
#include "screens/window/start_screen.h"
#include "table/rules/table_rules.h"
#include "table/window/table_widget.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_control.h"
#include "tests/support/scripts_followed.h"
#include "tests/support/seat_in_child.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kNewPlayerBytes = "1000\r\n0\r\n0\r\n";
const QByteArray kOldPlayerBytes = "250\r\n3\r\n1\r\n";
const QString kAceNote = QStringLiteral("Все тузы при раздаче считаются за 11 очков.\r\n"
                                        "Когда возникает угроза перебора и у Вас есть тузы, то\r\n"
                                        "некоторые тузы считаются за 1 очко.");

using Call = RecordingScreens::Call;

// A program folder with player files and the start screen opened on it.
struct Fixture
{
    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats{folder.path()};
    QLocale locale{QLocale::Russian, QLocale::Russia};
    std::unique_ptr<StartScreen> screen;

    Fixture() { shared.cardTable = buildCardTable(); }

    QString folderPath() const { return folder.path(); }
    QString path(const QString& fileName) const { return folder.filePath(fileName); }

    void write(const QString& fileName, const QByteArray& bytes) const
    {
        QFile file(path(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString& fileName) const { return fileBytes(path(fileName)); }

    // Everything in the folder, hidden files too, but the seats' own folder.
    QStringList folderEntries() const
    {
        QStringList entries =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        entries.removeOne(kSeatsFolder);
        return entries;
    }

    void open()
    {
        screen = std::make_unique<StartScreen>(
            StartServices{shared, dialogs, screens, random, seats, folder.path(), locale});
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }

    template <typename T> T* control(const QString& name) const
    {
        return findControl<T>(screen.get(), name);
    }

    QLineEdit* nameBox() const { return control<QLineEdit>(QStringLiteral("txtNewName")); }
    QListWidget* fileList() const { return control<QListWidget>(QStringLiteral("FileGamer")); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QLabel* image(int i) const { return control<QLabel>(QStringLiteral("Image1(%1)").arg(i)); }

    void clickEntry(const QString& entry) const
    {
        const QList<QListWidgetItem*> items = fileList()->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, {},
                          fileList()->visualItemRect(items.first()).center());
    }

    void doubleClickEntry(const QString& entry) const
    {
        const QList<QListWidgetItem*> items = fileList()->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The events of a real double click: a click, then the second press and its release.
        QWidget* viewport = fileList()->viewport();
        const QPoint at = fileList()->visualItemRect(items.first()).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    // Key by key, as the player types.
    void type(const QString& text) const
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, nameBox(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }

    // The box changed without a key press, as a paste with the mouse does.
    void paste(const QString& text) const
    {
        nameBox()->selectAll();
        nameBox()->insert(text);
    }

    void click(const QString& buttonName) const
    {
        QTest::mouseClick(button(buttonName), Qt::LeftButton);
    }

    QImage shown(int i) const { return image(i)->pixmap().toImage(); }
    // A picture as a gallery card shows it: scaled once to the card's place.
    QImage asShown(const QPixmap& picture) const
    {
        return scaledToFill(picture, image(0)->size()).toImage();
    }
};

// Another copy of the game on the same program folder, with a state, dialogs and seats of its
// own, and its start screen without a window.
struct OtherCopy
{
    explicit OtherCopy(const QString& programFolder)
        : folder(programFolder), seats(programFolder),
          rules(StartServices{shared, dialogs, screens, random, seats, folder, locale})
    {
        shared.cardTable = buildCardTable();
        rules.load();
    }

    QString folderPath() const { return folder; }

    // Seats a saved player, as the player does: the entry selected, then Start.
    void play(const QString& entry)
    {
        rules.load();
        rules.selectEntry(int(rules.controls().playerFiles.indexOf(entry)));
        rules.clickStart();
    }

    QString folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats;
    QLocale locale{QLocale::Russian, QLocale::Russia};
    StartScreenRules rules;
};

// Sits down at the table with the services a copy's start screen had, and leaves it at once with
// the money given, as «Уйти.» does.
template <typename Copy> void sitDownAndLeave(Copy& copy, qint32 money)
{
    ScriptedEventPump pump;
    copy.random.repeatWhenDry(0.0f);
    TableRules table(TableServices{copy.shared, copy.dialogs, pump, copy.screens, copy.random,
                                   copy.seats, copy.folderPath(), copy.locale});
    table.load();
    copy.shared.playerMoney = money;
    table.clickButton(TableButton::Leave);
}

// Another copy of the game on the same program folder with its own start screen window, and the
// table window it sits down at.
struct WindowCopy
{
    explicit WindowCopy(const QString& programFolder) : folder(programFolder), seats(programFolder)
    {
        shared.cardTable = buildCardTable();
        random.repeatWhenDry(0.0f);
    }

    void openStart()
    {
        start = std::make_unique<StartScreen>(
            StartServices{shared, dialogs, screens, random, seats, folder, locale});
        start->show();
        QVERIFY(QTest::qWaitForWindowActive(start.get()));
    }

    // Opens the table as the start screen asked, once it has closed.
    void openTable()
    {
        start.reset();
        table = std::make_unique<TableWidget>(
            TableServices{shared, dialogs, pump, screens, random, seats, folder, locale});
        table->show();
        QVERIFY(QTest::qWaitForWindowActive(table.get()));
    }

    void leaveTable()
    {
        QTest::mouseClick(findControl<QPushButton>(table.get(), QStringLiteral("cmdGoOut")),
                          Qt::LeftButton);
        table.reset();
    }

    QString folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    FixedRandomSource random;
    ScriptedEventPump pump;
    PlayerSeats seats;
    QLocale locale{QLocale::Russian, QLocale::Russia};
    std::unique_ptr<StartScreen> start;
    std::unique_ptr<TableWidget> table;
};

// Another copy of the game in a real second process: a forked child selects the player and
// presses Start at a start screen of its own, then, when told, wins at its table and leaves.
class PlayerInChild
{
public:
    PlayerInChild(const QString& folder, const QString& entry, qint32 moneyOnLeaving)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            OtherCopy copy(folder);
            copy.play(entry);
            tell(fromChild[1], copy.screens.closed(Screen::Start) ? 'y' : 'n');
            char go = 0;
            if (read(toChild[0], &go, 1) == 1) {
                sitDownAndLeave(copy, moneyOnLeaving);
                tell(fromChild[1], copy.screens.closed(Screen::Table) ? 'y' : 'n');
            }
            _exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        toChild_ = toChild[1];
        fromChild_ = fromChild[0];
        seated_ = heard() == 'y';
    }

    ~PlayerInChild()
    {
        ::close(toChild_);
        ::close(fromChild_);
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }

    PlayerInChild(const PlayerInChild&) = delete;
    PlayerInChild& operator=(const PlayerInChild&) = delete;

    bool seated() const { return seated_; }

    // Tells the child to play and leave; true once it has left its table and ended.
    bool leave()
    {
        tell(toChild_, 'g');
        const bool left = heard() == 'y';
        waitpid(child_, nullptr, 0);
        child_ = -1;
        return left;
    }

private:
    static void tell(int fd, char what) { (void)!write(fd, &what, 1); }

    char heard() const
    {
        char what = 'n';
        return read(fromChild_, &what, 1) == 1 ? what : 'n';
    }

    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    bool seated_ = false;
};

void compareDialog(const ScriptedDialogs::Record& record, const QString& text, const QString& title,
                   MessageButtons buttons, MessageIcon icon)
{
    QCOMPARE(record.kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(record.text, text);
    QCOMPARE(record.title, title);
    QCOMPARE(record.buttons, buttons);
    QCOMPARE(record.icon, icon);
}

QImage solidPicture(QColor color)
{
    QImage picture(10, 15, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(Screen)

class TestStartScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void loadShowsFreshScreen();
    void cardBackComesFromProgramFolder_data();
    void cardBackComesFromProgramFolder();
    void windowFollowsLayout_data();
    void windowFollowsLayout();
    void startActsOnNameAndSelection_data();
    void startActsOnNameAndSelection();
    void replaceQuestionAsksTheFolder_data();
    void replaceQuestionAsksTheFolder();
    void savedNamesPlayAsTheyAre_data();
    void savedNamesPlayAsTheyAre();
    void secondCopyCannotSeatASeatedPlayer_data();
    void secondCopyCannotSeatASeatedPlayer();
    void seatOfAKilledCopyIsTakenOver();
    void staleSelectionNeverSavesOverWinnings_data();
    void staleSelectionNeverSavesOverWinnings();
    void staleSelectionNeverSavesOverWinningsOfAnotherProcess();
    void seatThatCannotBeMadeRefusesStart();
    void seatsFolderRemovedWhileAnotherProcessPlaysSeatsNobody();
    void selectedPlayerWhoseFileWentIsTold();
    void lookAlikeOfASavedPlayerIsRefused_data();
    void lookAlikeOfASavedPlayerIsRefused();
    void typedNameFindsThePlayerSavedInAnotherForm_data();
    void typedNameFindsThePlayerSavedInAnotherForm();
    void startFollowsNameBox_data();
    void startFollowsNameBox();
    void typingClearsSelection();
    void selectingShowsPlayer_data();
    void selectingShowsPlayer();
    void doubleClickOpensTable();
    void galleryTurnsInCardTableOrder_data();
    void galleryTurnsInCardTableOrder();
    void galleryTellsEachCardAsItTurns();
    void impossibleNameWritesNothing_data();
    void impossibleNameWritesNothing();
    void writeFailureKeepsPlayer();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void otherScreensOpenBeside_data();
    void otherScreensOpenBeside();
    void imagesKeepTheirClicks();
};

void TestStartScreen::loadShowsFreshScreen()
{
    // Loading seeds the shuffle, lists only the folder's player files and starts the gallery.
    Fixture f;
    f.write(QStringLiteral("Петя.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Анна.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Bob.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral(".скрытый.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Заглавные.MVG"), kOldPlayerBytes);
    f.write(QStringLiteral("заметки.txt"), "x");
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("папка.mvg")));
    f.open();

    const StartScreenRules::Controls& c = f.screen->rules().controls();
    QCOMPARE(f.random.seeds(), 1);
    QCOMPARE(c.galleryIndex, qint16(1));
    QVERIFY(std::all_of(c.gallery.begin(), c.gallery.end(),
                        [](CardCode code) { return code == kNoCard; }));
    const QStringList expected{QStringLiteral("Bob.mvg"), QStringLiteral("Анна.mvg"),
                               QStringLiteral("Петя.mvg")};
    QCOMPARE(c.playerFiles, expected);
    QCOMPARE(c.selectedFile, -1);
    QCOMPARE(f.fileList()->count(), 3);
    QCOMPARE(f.fileList()->item(1)->text(), QStringLiteral("Анна.mvg"));
    QVERIFY(f.fileList()->selectedItems().isEmpty());
    QCOMPARE(f.nameBox()->text(), QString());
    QCOMPARE(f.label(QStringLiteral("Label1"))->text(), QString());
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), QString());
    QCOMPARE(f.label(QStringLiteral("Label2"))->text(), QStringLiteral("Информация об игроке"));
    QVERIFY(!f.button(QStringLiteral("cmdStart"))->isEnabled());
    const QTimer* timer = f.control<QTimer>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screens.log().empty());
}

void TestStartScreen::cardBackComesFromProgramFolder_data()
{
    QTest::addColumn<QByteArray>("backFile"); // "" for none, "write" a picture, "fifo" a FIFO
    QTest::addColumn<bool>("custom");

    QTest::newRow("picture in the folder") << QByteArray("write") << true;
    QTest::newRow("no picture") << QByteArray() << false;
    QTest::newRow("damaged picture") << QByteArray("not a bitmap") << false;
    QTest::newRow("FIFO, never written to") << QByteArray("fifo") << false;
}

void TestStartScreen::cardBackComesFromProgramFolder()
{
    // Every gallery card starts as "рубашка.bmp" of the program folder, or the built-in back.
    QFETCH(QByteArray, backFile);
    QFETCH(bool, custom);
    Fixture f;
    const QImage red = solidPicture(Qt::red);
    if (backFile == "write")
        QVERIFY(writePictureFile(red, f.path(kCardBackFileName)));
    else if (backFile == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(f.path(kCardBackFileName)).constData(), 0600), 0);
    else if (!backFile.isEmpty())
        f.write(kCardBackFileName, backFile);
    f.open();

    const QImage expected = f.asShown(custom ? QPixmap::fromImage(red) : defaultCardBack());
    for (int i : {0, 25, 51}) {
        QCOMPARE(f.shown(i).convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // Scaled to the place already, so the label has nothing left to scale.
        QCOMPARE(f.image(i)->pixmap().deviceIndependentSize(), QSizeF(f.image(i)->size()));
    }
    if (custom)
        QCOMPARE(f.shown(0).pixelColor(16, 24), QColor(Qt::red));
}

void TestStartScreen::windowFollowsLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // width and height 0 for a label that sizes itself

    QTest::newRow("cmdStart") << "cmdStart" << QRect(240, 4320, 2415, 615);
    QTest::newRow("cmdHow_to_play") << "cmdHow_to_play" << QRect(3000, 4320, 2295, 615);
    QTest::newRow("cmdExit") << "cmdExit" << QRect(240, 4920, 2415, 615);
    QTest::newRow("cmdНастройки") << "cmdНастройки" << QRect(3000, 4920, 2295, 615);
    QTest::newRow("txtNewName") << "txtNewName" << QRect(5520, 4200, 2175, 375);
    QTest::newRow("FileGamer") << "FileGamer" << QRect(5520, 4560, 2175, 1065);
    QTest::newRow("Label2") << "Label2" << QRect(120, 5640, 0, 0);
    QTest::newRow("Label1") << "Label1" << QRect(2040, 5640, 0, 0);
    QTest::newRow("Label3") << "Label3" << QRect(3600, 5640, 0, 0);
    QTest::newRow("first image") << "Image1(0)" << QRect(120, 120, 495, 735);
    QTest::newRow("end of first row") << "Image1(12)" << QRect(7320, 120, 495, 735);
    QTest::newRow("start of second row") << "Image1(13)" << QRect(120, 1200, 495, 735);
    QTest::newRow("last image") << "Image1(51)" << QRect(7320, 3360, 495, 735);
}

void TestStartScreen::windowFollowsLayout()
{
    // Controls stand where the layout puts them, in a fixed window without title-bar buttons.
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Fixture f;
    f.open();

    const QWidget* widget = f.control<QWidget>(name);
    QCOMPARE(widget->pos(), twipsPoint(twips.left(), twips.top()));
    if (twips.width() > 0)
        QCOMPARE(widget->size(), twipsRect(0, 0, twips.width(), twips.height()).size());
    QVERIFY(!widget->accessibleName().isEmpty() || qobject_cast<const QLabel*>(widget));

    QCOMPARE(f.screen->windowTitle(), QStringLiteral("Карточная игра \"Mirtavo\""));
    QCOMPARE(f.screen->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QCOMPARE(f.screen->minimumSize(), QSize(528, 400));
    QCOMPARE(f.screen->maximumSize(), QSize(528, 400));
    QVERIFY(!f.screen->windowIcon().pixmap(16).isNull());

    const QStringList tabOrder{"cmdStart",     "cmdHow_to_play", "cmdExit",
                               "cmdНастройки", "txtNewName",     "FileGamer"};
    for (int i = 0; i + 1 < tabOrder.size(); ++i)
        QCOMPARE(f.control<QWidget>(tabOrder[i])->nextInFocusChain(),
                 f.control<QWidget>(tabOrder[i + 1]));
    for (const QString& buttonName : tabOrder.mid(0, 4)) {
        QVERIFY(!f.button(buttonName)->autoDefault());
        QVERIFY(!f.button(buttonName)->isDefault());
    }
}

void TestStartScreen::startActsOnNameAndSelection_data()
{
    QTest::addColumn<QStringList>("files"); // each holds kOldPlayerBytes
    QTest::addColumn<QString>("select");    // the entry clicked first, or ""
    QTest::addColumn<QString>("name");      // then typed, or pasted when `pasted`
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles"); // of the dialogs, in order
    QTest::addColumn<QString>("written");    // the player whose file becomes new, or ""
    QTest::addColumn<bool>("plays");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("money");

    const QString peter = QStringLiteral("Петя");
    const QString anna = QStringLiteral("Анна");
    const QString same = QStringLiteral("Такой уже есть");
    const QString note = QStringLiteral("ВАЖНО");
    const QStringList both{anna + kPlayerFileSuffix, peter + kPlayerFileSuffix};

    QTest::newRow("new name, no files") << QStringList() << ""
                                        << "Вася" << false << QStringList{"ok"} << QStringList{note}
                                        << "Вася" << true << "Вася" << 1000;
    QTest::newRow("selected entry")
        << QStringList{peter + kPlayerFileSuffix} << "Петя.mvg"
        << "" << false << QStringList() << QStringList() << "" << true << peter << 250;
    QTest::newRow("typed existing name, No")
        << QStringList{peter + kPlayerFileSuffix} << "" << peter << false << QStringList{"no"}
        << QStringList{same} << "" << false << "" << 0;
    QTest::newRow("typed existing name, Yes")
        << QStringList{peter + kPlayerFileSuffix} << "" << peter << false
        << QStringList{"yes", "ok"} << QStringList{same, note} << peter << true << peter << 1000;
    QTest::newRow("selected, pasted existing name, Yes")
        << both << "Анна.mvg" << peter << true << QStringList{"yes"} << QStringList{same} << peter
        << true << peter << 1000;
    QTest::newRow("selected, pasted existing name, No")
        << both << "Анна.mvg" << peter << true << QStringList{"no"} << QStringList{same} << ""
        << false << anna << 250;
    QTest::newRow("selected, pasted new name plays the loaded player")
        << QStringList{anna + kPlayerFileSuffix} << "Анна.mvg"
        << "Вася" << true << QStringList() << QStringList() << "" << true << anna << 250;
    QTest::newRow("other letter case is another player")
        << QStringList{"Bob.mvg"} << ""
        << "bob" << false << QStringList{"ok"} << QStringList{note} << "bob" << true << "bob"
        << 1000;
    QTest::newRow("selected beside its twin in other case")
        << QStringList{"Bob.mvg", "bob.mvg"} << "Bob.mvg"
        << "" << false << QStringList() << QStringList() << "" << true << "Bob" << 250;

    // "Й" typed as "И" and a combining breve is the player saved with the one letter "Й".
    const QString josef = QStringLiteral("Йосиф");
    const QString josefTyped = josef.normalized(QString::NormalizationForm_D);
    QTest::newRow("typed with a combining breve, a new player kept precomposed")
        << QStringList() << "" << josefTyped << false << QStringList{"ok"} << QStringList{note}
        << josef << true << josef << 1000;
    QTest::newRow("typed with a combining breve beside the saved player, No")
        << QStringList{josef + kPlayerFileSuffix} << "" << josefTyped << false << QStringList{"no"}
        << QStringList{same} << "" << false << "" << 0;
    QTest::newRow("typed with a combining breve beside the saved player, Yes")
        << QStringList{josef + kPlayerFileSuffix} << "" << josefTyped << false
        << QStringList{"yes", "ok"} << QStringList{same, note} << josef << true << josef << 1000;
}

void TestStartScreen::startActsOnNameAndSelection()
{
    // Start plays the loaded player, makes a new one, or asks before replacing a player file.
    QFETCH(QStringList, files);
    QFETCH(QString, select);
    QFETCH(QString, name);
    QFETCH(bool, pasted);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    QFETCH(QString, written);
    QFETCH(bool, plays);
    QFETCH(QString, player);
    QFETCH(int, money);

    Fixture f;
    for (const QString& file : files)
        f.write(file, kOldPlayerBytes);
    f.open();
    if (!select.isEmpty())
        f.clickEntry(select);
    if (pasted)
        f.paste(name);
    else
        f.type(name);
    for (const QString& answer : answers)
        f.dialogs.answer(answer);

    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(int(f.dialogs.log().size()), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const ScriptedDialogs::Record& record = f.dialogs.log()[std::size_t(i)];
        if (titles[i] == QStringLiteral("ВАЖНО"))
            compareDialog(record, kAceNote, titles[i], MessageButtons::Ok,
                          MessageIcon::Information);
        else
            compareDialog(record, QStringLiteral("Хотите заменить игрока?"), titles[i],
                          MessageButtons::YesNo, MessageIcon::None);
    }

    QStringList expectedEntries = files;
    if (!written.isEmpty() && !files.contains(written + kPlayerFileSuffix))
        expectedEntries << written + kPlayerFileSuffix;
    expectedEntries.sort();
    QCOMPARE(f.folderEntries(), expectedEntries);
    for (const QString& file : expectedEntries)
        QCOMPARE(f.read(file),
                 file == written + kPlayerFileSuffix ? kNewPlayerBytes : kOldPlayerBytes);

    if (plays) {
        QCOMPARE(f.screens.log().size(), std::size_t(2));
        QCOMPARE(f.screens.log()[0].call, Call::Show);
        QCOMPARE(f.screens.log()[0].screen, Screen::Table);
        QCOMPARE(f.screens.log()[1].call, Call::Close);
        QCOMPARE(f.screens.log()[1].screen, Screen::Start);
    } else {
        QVERIFY(f.screens.log().empty());
    }
    QCOMPARE(f.shared.playerName, player);
    QCOMPARE(f.shared.playerMoney, money);
    // Whoever plays is seated; a Start that did not play seats nobody.
    PlayerSeats otherCopy(f.folderPath());
    for (const QString& someone : {player, typedPlayerName(name)}) {
        if (!someone.isEmpty())
            QCOMPARE(bool(otherCopy.take(someone)), !plays || someone != player);
    }
}

void TestStartScreen::replaceQuestionAsksTheFolder_data()
{
    QTest::addColumn<QString>("change"); // made to the folder after the screen opened
    QTest::addColumn<QString>("answer"); // to the question, "" when none may come
    QTest::addColumn<bool>("replaced");

    QTest::newRow("made by another copy of the game, No") << "write"
                                                          << "no" << false;
    QTest::newRow("made by another copy of the game, Yes") << "write"
                                                           << "yes" << true;
    QTest::newRow("a dangling link, which the list does not show") << "link"
                                                                   << "yes" << true;
    QTest::newRow("deleted by another copy of the game") << "delete"
                                                         << "" << true;
}

void TestStartScreen::replaceQuestionAsksTheFolder()
{
    // Whether Start asks before replacing a player is decided by the folder at that moment, not
    // by the list read when the screen opened.
    QFETCH(QString, change);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    Fixture f;
    const QString file = QStringLiteral("Петя.mvg");
    if (change == QLatin1String("delete"))
        f.write(file, kOldPlayerBytes);
    f.open();
    if (change == QLatin1String("write"))
        f.write(file, kOldPlayerBytes);
    else if (change == QLatin1String("link"))
        QVERIFY(QFile::link(f.path(QStringLiteral("gone.mvg")), f.path(file)));
    else
        QVERIFY(QFile::remove(f.path(file)));

    f.type(QStringLiteral("Петя"));
    if (!answer.isEmpty())
        f.dialogs.answer(answer);
    if (replaced)
        f.dialogs.answer(QStringLiteral("ok")); // the note on aces for a new player
    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(answer.isEmpty() ? 1 : 1 + int(replaced)));
    if (!answer.isEmpty())
        compareDialog(f.dialogs.log()[0], QStringLiteral("Хотите заменить игрока?"),
                      QStringLiteral("Такой уже есть"), MessageButtons::YesNo, MessageIcon::None);
    QCOMPARE(f.read(file), replaced ? kNewPlayerBytes : kOldPlayerBytes);
    QCOMPARE(f.screens.closed(Screen::Start), replaced);
}

void TestStartScreen::savedNamesPlayAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doubleClicked"); // rather than selected, then Start

    QTest::newRow("Й as И and a combining breve")
        << QStringLiteral("Йосиф").normalized(QString::NormalizationForm_D) << false;
    QTest::newRow("a blank at the end") << QStringLiteral("Анна ") << false;
    QTest::newRow("a blank at the end, double-clicked") << QStringLiteral("Анна ") << true;
    QTest::newRow("a zero-width space") << QStringLiteral("Ан\u200Bна") << false;
}

void TestStartScreen::savedNamesPlayAsTheyAre()
{
    // A player saved under a name that typing would now change or refuse is chosen from the
    // list, plays, and is saved on leaving the table under that very name.
    QFETCH(QString, name);
    QFETCH(bool, doubleClicked);
    Fixture f;
    const QString file = name + kPlayerFileSuffix;
    f.write(file, kOldPlayerBytes);
    f.open();
    if (doubleClicked) {
        f.doubleClickEntry(file);
    } else {
        f.clickEntry(file);
        f.click(QStringLiteral("cmdStart"));
    }

    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerName, name);

    sitDownAndLeave(f, 1300);

    QVERIFY(f.screens.closed(Screen::Table));
    QVERIFY(f.dialogs.log().empty());
    QCOMPARE(f.folderEntries(), QStringList{file});
    QCOMPARE(f.read(file), QByteArray("1300\r\n3\r\n1\r\n"));
}

void TestStartScreen::secondCopyCannotSeatASeatedPlayer_data()
{
    QTest::addColumn<QString>("how");         // the road to Start
    QTest::addColumn<qint32>("money");        // the other copy leaves the table with
    QTest::addColumn<QStringList>("answers"); // to Start once the other copy has left

    QTest::newRow("selected") << "selected" << 1300 << QStringList();
    QTest::newRow("double-clicked") << "double-clicked" << 1300 << QStringList();
    QTest::newRow("typed, no replace question") << "typed" << 1300 << QStringList{"yes", "ok"};
    QTest::newRow("pasted over another selection, no replace question")
        << "pasted" << 1300 << QStringList{"yes"};
    // The other copy's leaving saves the file again, so the question comes then.
    QTest::newRow("typed as a new player, the file gone meanwhile")
        << "typed, file gone" << 1300 << QStringList{"yes", "ok"};
    // Leaving without money deletes the file, and gives up the seat all the same.
    QTest::newRow("typed, the other copy leaves without money")
        << "typed" << 0 << QStringList{"ok"};
}

void TestStartScreen::secondCopyCannotSeatASeatedPlayer()
{
    // While another copy of the game has the player at its table, Start here says so and
    // changes nothing, by whichever road it comes: the player selected or double-clicked, or
    // the name typed for a new player or for the replace question, which is then never asked.
    // Once the other copy has left the table, the same Start plays.
    QFETCH(QString, how);
    QFETCH(qint32, money);
    QFETCH(QStringList, answers);
    Fixture f;
    const QString player = QStringLiteral("Игрок");
    const QString file = player + kPlayerFileSuffix;
    f.write(file, kOldPlayerBytes);
    f.write(QStringLiteral("Петя.mvg"), kOldPlayerBytes);
    OtherCopy other(f.folderPath());
    other.play(file);
    QVERIFY(other.screens.closed(Screen::Start));
    if (how == QLatin1String("typed, file gone"))
        QVERIFY(QFile::remove(f.path(file)));
    const QStringList before = f.folderEntries();
    f.open();
    // The seat is no player: the list shows the player files alone.
    QCOMPARE(f.screen->rules().controls().playerFiles, QDir(f.folderPath()).entryList({"*.mvg"}));

    if (how == QLatin1String("selected")) {
        f.clickEntry(file);
    } else if (how == QLatin1String("pasted")) {
        f.clickEntry(QStringLiteral("Петя.mvg"));
        f.paste(player);
    } else if (how != QLatin1String("double-clicked")) {
        f.type(player);
    }
    const auto start = [&] {
        if (how == QLatin1String("double-clicked"))
            f.doubleClickEntry(file);
        else
            f.click(QStringLiteral("cmdStart"));
    };
    f.dialogs.answer(QStringLiteral("ok"));
    start();

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    compareDialog(f.dialogs.log()[0], QStringLiteral("Игрок «Игрок» уже сидит за другим столом."),
                  QStringLiteral("Место занято"), MessageButtons::Ok, MessageIcon::Warning);
    QVERIFY(f.screens.log().empty());
    QCOMPARE(f.folderEntries(), before);
    QVERIFY(f.screen->isVisible());

    sitDownAndLeave(other, money);
    QVERIFY(other.screens.closed(Screen::Table));
    QCOMPARE(QFile::exists(f.path(file)), money > 0);
    f.dialogs.clearLog();
    for (const QString& answer : answers)
        f.dialogs.answer(answer);
    start();

    QVERIFY(f.dialogs.exhausted());
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerName, player);
    QVERIFY(!other.seats.take(player));
}

void TestStartScreen::seatOfAKilledCopyIsTakenOver()
{
    // Another process has the player seated: Start is refused while it lives, and plays once it
    // has been killed, its lock left behind.
    Fixture f;
    const QString file = QStringLiteral("Игрок.mvg");
    f.write(file, kOldPlayerBytes);
    SeatInChild other(f.folderPath(), QStringLiteral("Игрок"));
    QVERIFY(other.seated());
    f.open();
    f.clickEntry(file);
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QCOMPARE(f.dialogs.log()[0].text, QStringLiteral("Игрок «Игрок» уже сидит за другим столом."));
    QVERIFY(f.screens.log().empty());

    other.crash();
    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.read(file), kOldPlayerBytes);
}

void TestStartScreen::staleSelectionNeverSavesOverWinnings_data()
{
    QTest::addColumn<QString>("road"); // to Start at the second copy

    QTest::newRow("selected, then Start") << "selected";
    QTest::newRow("double-clicked") << "double-clicked";
    QTest::newRow("typed name") << "typed";
}

void TestStartScreen::staleSelectionNeverSavesOverWinnings()
{
    // Two copies of the game on one folder. The first seats Анна and wins 2000 $ at its table
    // while the second, which read her 1000 $ before, is refused. Once the first has left, the
    // second's Start on its old selection plays with what her file says then, so that leaving
    // saves the winnings again instead of the stale money; a typed name asks about the file as it
    // stands then.
    QFETCH(QString, road);
    Fixture f;
    const QString file = QStringLiteral("Анна.mvg");
    f.write(file, kNewPlayerBytes);
    WindowCopy first(f.folderPath());
    first.openStart();
    QTest::mouseClick(
        findControl<QListWidget>(first.start.get(), QStringLiteral("FileGamer"))->viewport(),
        Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(findControl<QPushButton>(first.start.get(), QStringLiteral("cmdStart")),
                      Qt::LeftButton);
    QVERIFY(first.screens.closed(Screen::Start));
    QCOMPARE(first.shared.playerName, QStringLiteral("Анна"));

    f.open();
    if (road == QLatin1String("typed"))
        f.type(QStringLiteral("Анна"));
    else
        f.clickEntry(file);
    if (road == QLatin1String("selected"))
        QCOMPARE(f.label(QStringLiteral("Label1"))->text(), QStringLiteral("Состояние 1000 $"));
    const auto start = [&] {
        if (road == QLatin1String("double-clicked"))
            f.doubleClickEntry(file);
        else
            f.click(QStringLiteral("cmdStart"));
    };
    f.dialogs.answer(QStringLiteral("ok"));
    start();
    QCOMPARE(f.dialogs.log().back().text,
             QStringLiteral("Игрок «Анна» уже сидит за другим столом."));
    QVERIFY(f.screens.log().empty());

    first.openTable();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SMALLCHIPSPLEASE"));
    QCOMPARE(first.shared.playerMoney, 3000);
    first.leaveTable();
    QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));

    f.dialogs.clearLog();
    if (road == QLatin1String("typed")) {
        f.dialogs.answer(QStringLiteral("no"));
        start();
        QCOMPARE(f.dialogs.log().size(), std::size_t(1));
        QCOMPARE(f.dialogs.log()[0].text, QStringLiteral("Хотите заменить игрока?"));
        QVERIFY(f.screens.log().empty());
        QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));
        return;
    }
    start();
    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerMoney, 3000);
    f.screen.reset();
    ScriptedEventPump pump;
    f.random.repeatWhenDry(0.0f);
    TableWidget table(TableServices{f.shared, f.dialogs, pump, f.screens, f.random, f.seats,
                                    f.folderPath(), f.locale});
    table.show();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QTRY_COMPARE(findControl<QLabel>(&table, QStringLiteral("Label2"))->text(),
                 QStringLiteral("3000 $"));
    QTest::mouseClick(findControl<QPushButton>(&table, QStringLiteral("cmdGoOut")), Qt::LeftButton);
    QVERIFY(f.screens.closed(Screen::Table));
    QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));
}

void TestStartScreen::staleSelectionNeverSavesOverWinningsOfAnotherProcess()
{
    // The same with the other copy of the game in a process of its own: refused while it plays,
    // this copy's Start on its old selection then plays with the money the other one saved.
    Fixture f;
    const QString file = QStringLiteral("Анна.mvg");
    f.write(file, kNewPlayerBytes);
    PlayerInChild other(f.folderPath(), file, 3000);
    QVERIFY(other.seated());
    f.open();
    f.clickEntry(file);
    QCOMPARE(f.label(QStringLiteral("Label1"))->text(), QStringLiteral("Состояние 1000 $"));
    f.dialogs.answer(QStringLiteral("ok"));
    f.click(QStringLiteral("cmdStart"));
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QVERIFY(f.screens.log().empty());

    QVERIFY(other.leave());
    QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));
    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerMoney, 3000);
    sitDownAndLeave(f, f.shared.playerMoney);
    QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));
}

void TestStartScreen::seatsFolderRemovedWhileAnotherProcessPlaysSeatsNobody()
{
    // Another copy of the game in a process of its own sits as Анна, and the seats' folder is
    // removed, as a user cleaning hidden folders does: Start here is still refused. Once the
    // other copy has won and left, Start plays with the money it saved.
    Fixture f;
    const QString file = QStringLiteral("Анна.mvg");
    f.write(file, kNewPlayerBytes);
    PlayerInChild other(f.folderPath(), file, 3000);
    QVERIFY(other.seated());
    QVERIFY(QDir(f.path(kSeatsFolder)).removeRecursively());
    f.open();
    f.clickEntry(file);
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QCOMPARE(f.dialogs.log()[0].text, QStringLiteral("Игрок «Анна» уже сидит за другим столом."));
    QVERIFY(f.screens.log().empty());
    QVERIFY(other.leave());
    QCOMPARE(f.read(file), QByteArray("3000\r\n0\r\n0\r\n"));
    f.click(QStringLiteral("cmdStart"));
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerMoney, 3000);
}

void TestStartScreen::seatThatCannotBeMadeRefusesStart()
{
    // A plain file where the seats' folder belongs: the player's file could be saved, the seat
    // cannot be held, so nobody sits down and nothing is written.
    Fixture f;
    f.write(QStringLiteral("Анна.mvg"), kOldPlayerBytes);
    f.write(kSeatsFolder, QByteArray("not a folder"));
    f.open();
    f.clickEntry(QStringLiteral("Анна.mvg"));
    f.dialogs.answer(QStringLiteral("ok"));
    f.click(QStringLiteral("cmdStart"));
    f.nameBox()->selectAll();
    f.type(QStringLiteral("Вера"));
    f.dialogs.answer(QStringLiteral("ok"));
    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(2));
    compareDialog(f.dialogs.log()[0],
                  QStringLiteral("Не удалось занять место игрока «Анна»: «.seats» в папке "
                                 "программы — не папка."),
                  QStringLiteral("Ошибка записи"), MessageButtons::Ok, MessageIcon::Warning);
    QVERIFY(f.dialogs.log()[1].text.startsWith(
        QStringLiteral("Не удалось занять место игрока «Вера»")));
    QVERIFY(f.screens.log().empty());
    QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("Анна.mvg")});
    QCOMPARE(f.read(QStringLiteral("Анна.mvg")), kOldPlayerBytes);
}

void TestStartScreen::selectedPlayerWhoseFileWentIsTold()
{
    // The player lost all the money at another copy's table while selected here: Start says the
    // file has gone and seats nobody, rather than bringing the player back with the old money.
    Fixture f;
    const QString file = QStringLiteral("Игрок.mvg");
    f.write(file, kOldPlayerBytes);
    OtherCopy other(f.folderPath());
    f.open();
    f.clickEntry(file);
    other.play(file);
    sitDownAndLeave(other, 0);
    QVERIFY(!QFile::exists(f.path(file)));
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    compareDialog(f.dialogs.log()[0],
                  QStringLiteral("Файла игрока «Игрок» больше нет в папке программы."),
                  QStringLiteral("Игрок не найден"), MessageButtons::Ok, MessageIcon::Warning);
    QVERIFY(f.screens.log().empty());
    QVERIFY(f.folderEntries().isEmpty());
    QVERIFY(other.seats.take(QStringLiteral("Игрок")));
}

void TestStartScreen::lookAlikeOfASavedPlayerIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // of the refusal, or "" when the player is created

    QTest::newRow("a Latin A in Анна")
        << QStringLiteral("Aнна")
        << QStringLiteral("Имя «Aнна» не отличить на вид от имени игрока «Анна».");
    QTest::newRow("a Latin e and p in Петров")
        << QStringLiteral("Пeтpов")
        << QStringLiteral("Имя «Пeтpов» не отличить на вид от имени игрока «Петров».");
    QTest::newRow("a combining grapheme joiner")
        << QStringLiteral("Ан\u034Fна")
        << QStringLiteral("В имени игрока не может быть невидимых знаков.");
    QTest::newRow("a Hangul filler")
        << QStringLiteral("Анна\u3164")
        << QStringLiteral("В имени игрока не может быть невидимых знаков.");
    QTest::newRow("the blank braille pattern alone")
        << QStringLiteral("\u2800")
        << QStringLiteral("В имени игрока не может быть невидимых знаков.");
    QTest::newRow("Анна and the blank braille pattern")
        << QStringLiteral("Анна\u2800")
        << QStringLiteral("В имени игрока не может быть невидимых знаков.");
    QTest::newRow("a thin space inside")
        << QStringLiteral("Ан\u2009на")
        << QStringLiteral("Из пробелов в имени игрока может быть только обычный пробел.");
    QTest::newRow("another name") << QStringLiteral("Анника") << QString();
}

void TestStartScreen::typedNameFindsThePlayerSavedInAnotherForm_data()
{
    QTest::addColumn<QString>("answer"); // to the replace question
    QTest::newRow("No") << "no";
    QTest::newRow("Yes") << "yes";
}

void TestStartScreen::typedNameFindsThePlayerSavedInAnotherForm()
{
    // Йосиф was saved with «И» and a combining breve; typed with «Й» as one letter, the name is
    // that very player: Start asks whether to replace him, as for any saved player typed, and
    // never calls the two names look-alikes. Yes replaces his own file.
    QFETCH(QString, answer);
    Fixture f;
    const QString saved = QStringLiteral("Йосиф").normalized(QString::NormalizationForm_D);
    QVERIFY(saved != QStringLiteral("Йосиф"));
    f.write(saved + kPlayerFileSuffix, kOldPlayerBytes);
    f.open();
    f.paste(QStringLiteral("Йосиф"));
    f.dialogs.answer(answer);
    if (answer == QLatin1String("yes"))
        f.dialogs.answer(QStringLiteral("ok")); // the note on aces for a new player

    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    compareDialog(f.dialogs.log()[0], QStringLiteral("Хотите заменить игрока?"),
                  QStringLiteral("Такой уже есть"), MessageButtons::YesNo, MessageIcon::None);
    QCOMPARE(f.folderEntries(), QStringList{saved + kPlayerFileSuffix});
    QCOMPARE(f.read(saved + kPlayerFileSuffix),
             answer == QLatin1String("yes") ? kNewPlayerBytes : kOldPlayerBytes);
    QCOMPARE(f.screens.closed(Screen::Start), answer == QLatin1String("yes"));
}

void TestStartScreen::lookAlikeOfASavedPlayerIsRefused()
{
    // A new name that cannot be told on the screen from a saved player's is refused, naming
    // that player, and so is one with a character shown as nothing; nothing is written. The saved
    // look-alikes themselves stay playable.
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Fixture f;
    f.write(QStringLiteral("Анна.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Петров.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Bерa.mvg"), kOldPlayerBytes); // Latin B and a, saved long ago
    f.open();
    f.paste(typed);
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    if (text.isEmpty()) {
        QCOMPARE(f.dialogs.log()[0].title, QStringLiteral("ВАЖНО"));
        QVERIFY(f.screens.closed(Screen::Start));
        return;
    }
    compareDialog(f.dialogs.log()[0], text, QStringLiteral("Недопустимое имя"), MessageButtons::Ok,
                  MessageIcon::Warning);
    QVERIFY(f.screens.log().empty());
    QCOMPARE(f.folderEntries().size(), 3);

    f.doubleClickEntry(QStringLiteral("Bерa.mvg"));
    QVERIFY(f.screens.closed(Screen::Start));
    QCOMPARE(f.shared.playerName, QStringLiteral("Bерa"));
}

void TestStartScreen::startFollowsNameBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("nothing typed") << "" << 0 << false;
    QTest::newRow("one space") << " " << 0 << true;
    QTest::newRow("spaces") << "   " << 0 << true;
    QTest::newRow("typed and erased") << "ab" << 2 << false;
}

void TestStartScreen::startFollowsNameBox()
{
    // Start can be pressed exactly while the name box holds any text, blanks included.
    QFETCH(QString, typed);
    QFETCH(int, backspaces);
    QFETCH(bool, enabled);
    Fixture f;
    f.open();

    f.type(typed);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(f.nameBox(), Qt::Key_Backspace);

    QCOMPARE(f.button(QStringLiteral("cmdStart"))->isEnabled(), enabled);
    QCOMPARE(f.screen->rules().controls().startEnabled, enabled);
}

void TestStartScreen::typingClearsSelection()
{
    // A key typed into the name box drops the chosen entry; setting the name from the list does
    // not.
    Fixture f;
    f.write(QStringLiteral("Петя.mvg"), kOldPlayerBytes);
    f.open();

    f.clickEntry(QStringLiteral("Петя.mvg"));
    QCOMPARE(f.screen->rules().controls().selectedFile, 0);
    QCOMPARE(f.fileList()->selectedItems().size(), 1);
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Петя"));

    f.type(QStringLiteral("н"));

    QCOMPARE(f.screen->rules().controls().selectedFile, -1);
    QVERIFY(f.fileList()->selectedItems().isEmpty());
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Петян"));
    QCOMPARE(f.screen->rules().controls().name, QStringLiteral("Петян"));
}

void TestStartScreen::selectingShowsPlayer_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("byArrowKey");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("stats");

    QTest::newRow("new player") << kNewPlayerBytes << false << "Состояние 1000 $"
                                << "Выиграл 0% из всех партий. Проиграл 0%";
    QTest::newRow("in debt, a third won")
        << QByteArray("-40\r\n1\r\n2\r\n") << false << "Состояние -40 $"
        << "Выиграл 33,33% из всех партий. Проиграл 66,67%";
    QTest::newRow("reached with the arrow key")
        << QByteArray("-40\r\n1\r\n2\r\n") << true << "Состояние -40 $"
        << "Выиграл 33,33% из всех партий. Проиграл 66,67%";
    QTest::newRow("edited file without hands in total")
        << QByteArray("5\r\n3\r\n-3\r\n") << false << "Состояние 5 $"
        << "Выиграл % из всех партий. Проиграл %";
    QTest::newRow("empty file keeps the values held") << QByteArray() << false << "Состояние 77 $"
                                                      << "Выиграл 50% из всех партий. Проиграл 50%";
}

void TestStartScreen::selectingShowsPlayer()
{
    // Choosing an entry loads that player and shows the money and the won and lost shares.
    QFETCH(QByteArray, contents);
    QFETCH(bool, byArrowKey);
    QFETCH(QString, money);
    QFETCH(QString, stats);
    Fixture f;
    f.shared.playerMoney = 77;
    f.shared.gamesWon = 7.0;
    f.shared.gamesLost = 7;
    f.write(QStringLiteral("Игрок.mvg"), contents);
    if (byArrowKey)
        f.write(QStringLiteral("Аркадий.mvg"), kOldPlayerBytes);
    f.open();

    if (byArrowKey) {
        f.clickEntry(QStringLiteral("Аркадий.mvg"));
        QTest::keyClick(f.fileList(), Qt::Key_Down);
    } else {
        f.clickEntry(QStringLiteral("Игрок.mvg"));
    }

    QCOMPARE(f.label(QStringLiteral("Label1"))->text(), money);
    QCOMPARE(f.label(QStringLiteral("Label3"))->text(), stats);
    QCOMPARE(f.shared.playerName, QStringLiteral("Игрок"));
    QCOMPARE(f.nameBox()->text(), QStringLiteral("Игрок"));
    QVERIFY(f.button(QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screens.log().empty());
}

void TestStartScreen::doubleClickOpensTable()
{
    // A double click plays that player at once, writing nothing and asking nothing.
    Fixture f;
    f.write(QStringLiteral("Анна.mvg"), kOldPlayerBytes);
    f.write(QStringLiteral("Петя.mvg"), "40\r\n2\r\n2\r\n");
    f.open();

    f.doubleClickEntry(QStringLiteral("Петя.mvg"));

    QVERIFY(f.dialogs.log().empty());
    QCOMPARE(f.screens.log().size(), std::size_t(2));
    QCOMPARE(f.screens.log()[0].screen, Screen::Table);
    QCOMPARE(f.screens.log()[1].call, Call::Close);
    QCOMPARE(f.shared.playerName, QStringLiteral("Петя"));
    QCOMPARE(f.shared.playerMoney, 40);
    QCOMPARE(f.read(QStringLiteral("Петя.mvg")), QByteArray("40\r\n2\r\n2\r\n"));
    QCOMPARE(f.folderEntries().size(), 2);
}

void TestStartScreen::galleryTurnsInCardTableOrder_data()
{
    QTest::addColumn<bool>("reversed");

    QTest::newRow("card table as built") << false;
    QTest::newRow("card table reversed") << true;
}

void TestStartScreen::galleryTurnsInCardTableOrder()
{
    // Each Timer1 tick turns the next card of cardTable face up; after 52 the timer stops.
    QFETCH(bool, reversed);
    Fixture f;
    if (reversed)
        std::reverse(f.shared.cardTable.begin(), f.shared.cardTable.end());
    const CardCode first = reversed ? 144 : 21;
    const CardCode last = reversed ? 21 : 144;
    f.open();
    StartScreenRules& rules = f.screen->rules();
    const QImage back = f.shown(1);

    rules.tickGalleryTimer();
    QCOMPARE(rules.controls().gallery[0], first);
    QCOMPARE(f.shown(0), f.asShown(loadCardImage(first)));
    QCOMPARE(f.shown(1), back);
    QCOMPARE(rules.controls().galleryIndex, qint16(2));

    for (int tick = 2; tick <= 51; ++tick)
        rules.tickGalleryTimer();
    QVERIFY(f.control<QTimer>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(rules.controls().gallery[51], kNoCard);

    rules.tickGalleryTimer();
    QCOMPARE(rules.controls().gallery[51], last);
    QCOMPARE(f.shown(51), f.asShown(loadCardImage(last)));
    QCOMPARE(rules.controls().galleryIndex, qint16(53));
    QVERIFY(!rules.controls().galleryTimerEnabled);
    QVERIFY(!f.control<QTimer>(QStringLiteral("Timer1"))->isActive());
    for (int i = 0; i < kCardCount; ++i)
        QCOMPARE(rules.controls().gallery[std::size_t(i)], f.shared.cardTable[i + 1]);

    // A stopped timer does not tick.
    rules.tickGalleryTimer();
    QCOMPARE(rules.controls().galleryIndex, qint16(53));
}

void TestStartScreen::galleryTellsEachCardAsItTurns()
{
    // A screen reader hears each gallery image's place, and its card once it is face up.
    Fixture f;
    f.open();
    const auto readerName = [&f](int i) {
        return QAccessible::queryAccessibleInterface(f.image(i))->text(QAccessible::Name);
    };
    QCOMPARE(readerName(0), QStringLiteral("Карта 1 галереи"));
    f.screen->rules().tickGalleryTimer();
    f.screen->rules().tickGalleryTimer();
    QCOMPARE(readerName(0), QStringLiteral("Карта 1 галереи: двойка червей"));
    QCOMPARE(readerName(1), QStringLiteral("Карта 2 галереи: тройка червей"));
    QCOMPARE(readerName(2), QStringLiteral("Карта 3 галереи"));
    QCOMPARE(readerName(51), QStringLiteral("Карта 52 галереи"));
}

void TestStartScreen::impossibleNameWritesNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("slash") << "a/b";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("too long") << QString(300, QLatin1Char('x'));
    QTest::newRow("too long to be saved a second time") << QString(250, QLatin1Char('x'));
    QTest::newRow("control character") << QStringLiteral("a\u0001b");
    QTest::newRow("leading dot, a hidden file") << QStringLiteral(".Вася");
}

void TestStartScreen::impossibleNameWritesNothing()
{
    // A name that cannot be a file name is refused before anything is written or changed.
    QFETCH(QString, name);
    Fixture f;
    f.open();
    f.paste(name);
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    compareDialog(f.dialogs.log()[0], playerNameProblem(f.folder.path(), name),
                  QStringLiteral("Недопустимое имя"), MessageButtons::Ok, MessageIcon::Warning);
    QVERIFY(f.folderEntries().isEmpty());
    QVERIFY(f.screens.log().empty());
    QCOMPARE(f.shared.playerName, QString());
    QCOMPARE(f.shared.playerMoney, 0);
}

void TestStartScreen::writeFailureKeepsPlayer()
{
    // A player file that cannot be written is reported and the previous player stays.
    Fixture f;
    f.shared.playerName = QStringLiteral("Прежний");
    f.shared.playerMoney = 55;
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Вася.mvg")));
    f.open();
    f.type(QStringLiteral("Вася"));
    f.dialogs.answer(QStringLiteral("ok"));

    f.click(QStringLiteral("cmdStart"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    QCOMPARE(f.dialogs.log()[0].title, QStringLiteral("Ошибка записи"));
    QCOMPARE(f.dialogs.log()[0].icon, MessageIcon::Warning);
    QVERIFY(!f.dialogs.log()[0].text.isEmpty());
    QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("Вася.mvg")});
    QVERIFY(f.screens.log().empty());
    QCOMPARE(f.shared.playerName, QStringLiteral("Прежний"));
    QCOMPARE(f.shared.playerMoney, 55);
}

void TestStartScreen::exitAsksFirst_data()
{
    QTest::addColumn<bool>("byWindowManager");
    QTest::addColumn<QString>("answer");

    QTest::newRow("button, No") << false << "no";
    QTest::newRow("button, Yes") << false << "yes";
    QTest::newRow("window manager, No") << true << "no";
    QTest::newRow("window manager, Yes") << true << "yes";
}

void TestStartScreen::exitAsksFirst()
{
    // Leaving, by the button or the window manager, ends the program only after a Yes.
    QFETCH(bool, byWindowManager);
    QFETCH(QString, answer);
    const bool yes = answer == QLatin1String("yes");
    Fixture f;
    f.write(QStringLiteral("Петя.mvg"), kOldPlayerBytes);
    f.open();
    f.clickEntry(QStringLiteral("Петя.mvg"));
    f.dialogs.answer(answer);

    bool closed = false;
    if (byWindowManager)
        closed = f.screen->close();
    else
        f.click(QStringLiteral("cmdExit"));

    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    compareDialog(f.dialogs.log()[0], QStringLiteral("Выйти?! Точно?"),
                  QStringLiteral("Попытка выхода из игры"), MessageButtons::YesNo,
                  MessageIcon::Warning);
    QCOMPARE(f.screens.log().size(), std::size_t(yes ? 1 : 0));
    if (yes)
        QCOMPARE(f.screens.log()[0].call, Call::EndProgram);
    if (byWindowManager) {
        QCOMPARE(closed, yes);
        QCOMPARE(f.screen->isVisible(), !yes);
    }
    QCOMPARE(f.folderEntries(), QStringList{QStringLiteral("Петя.mvg")});
    QCOMPARE(f.read(QStringLiteral("Петя.mvg")), kOldPlayerBytes);
}

void TestStartScreen::otherScreensOpenBeside_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Screen>("opened");

    QTest::newRow("settings") << "cmdНастройки" << Screen::Settings;
    QTest::newRow("rules") << "cmdHow_to_play" << Screen::Rules;
}

void TestStartScreen::otherScreensOpenBeside()
{
    // The settings and rules screens open next to the start screen, which stays.
    QFETCH(QString, button);
    QFETCH(Screen, opened);
    Fixture f;
    f.open();

    f.click(button);

    QCOMPARE(f.screens.log().size(), std::size_t(1));
    QCOMPARE(f.screens.log()[0].call, Call::Show);
    QCOMPARE(f.screens.log()[0].screen, opened);
    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screen->isVisible());
}

void TestStartScreen::imagesKeepTheirClicks()
{
    // A click on a gallery card or a label stops there and does nothing.
    Fixture f;
    f.open();
    struct PressCounter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses;
            return false;
        }
    } counter;
    f.screen->installEventFilter(&counter);

    QTest::mouseClick(f.image(7), Qt::LeftButton);
    QTest::mouseClick(f.label(QStringLiteral("Label2")), Qt::LeftButton);

    QCOMPARE(counter.presses, 0);
    QVERIFY(f.dialogs.log().empty());
    QVERIFY(f.screens.log().empty());
}

QTEST_MAIN(TestStartScreen)
#include "test_start_screen.moc"
