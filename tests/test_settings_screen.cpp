/*
 * Drives the settings screen through its real widgets and checks what ends up on the widgets, in
 * the shared state and on disk. A test prepares a Fixture's temporary folder and shared state,
 * opens the screen on them, scripts the answers to coming dialogs, then clicks and compares. The
 * order matters: the back and the hint are read on opening, and an answer has to be queued before
 * the click that needs it. Pictures are compared pixel by pixel in one common format. Tests with a
 * _data partner run once for each of its rows, with a new Fixture each time.
 */
#include "core/shared_state.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_dialogs.h"
#include "screens/window/settings_screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_control.h"
#include "tests/support/focus_chain.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripts_followed.h"
#include "ui/app_setup.h"
#include "ui/pictures.h"
#include "ui/qt_picture_files.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

using Kind = ScriptedDialogs::Kind;

// A picture whose every pixel differs from its neighbours, so any change shows.
QImage pattern(int width, int height, int seed)
{
    // The seed shifts only red and green; blue depends on the position alone. With seed 11, pixel
    // (0, 0) is (11, 11, 0) and pixel (1, 0) is (18, 11, 1).
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, (x + y) % 256));
    return image;
}

// QImage's == also compares the format, so both sides of a comparison go through here; otherwise
// equal pictures held in different formats would differ. Size still counts.
QImage pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The header of a BMP far larger than a card back needs, without the pixels.
QByteArray oversizedBmpHeader()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP fields are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    // At three bytes a pixel a row takes 27000 bytes, a multiple of four, so it needs no padding
    // and the pixels come to 3 * 9000 * 9000 = 243,000,000 bytes. That still fits the signed
    // 32-bit product below.
    const qint32 side = 9000;
    // Raw, because << on a string would put its length in front.
    out.writeRawData("BM", 2);
    // The file header: total size, reserved field and the offset of the pixels, 54 = 14 bytes of
    // this header + 40 of the next.
    out << quint32(54 + 3 * side * side) << quint32(0) << quint32(54);
    // The information header: its own size, width, height, one plane and 24 bits a pixel,
    // uncompressed. The image size may be 0 for uncompressed pixels.
    out << quint32(40) << side << side << quint16(1) << quint16(24) << quint32(0) << quint32(0)
        << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    // A few bytes follow the header, far fewer than it announces. They go in behind the stream's
    // back, so nothing may be written to the stream after this.
    bytes.append(QByteArray(64, '\0'));
    return bytes;
}

// Goes into a data row in place of a file's contents and is recognised by value in writeBytes, so
// no ordinary file can be given exactly these bytes.
const QByteArray kFifo = "<FIFO>";

// A program folder and the settings screen opened on it.
struct Fixture
{
    // Everything the screen is handed is declared before it: members are destroyed in reverse
    // order, so the screen goes first.
    QTemporaryDir folder;
    SharedState shared;
    ScriptedDialogs dialogs;
    RecordingScreens screens;
    QtPictureFiles pictures;
    std::unique_ptr<SettingsScreen> screen;

    QString path(const QString& fileName) const { return folder.filePath(fileName); }
    QString backPath() const { return path(kCardBackFileName); }

    // kFifo makes a FIFO of that name instead, which no writer ever opens.
    void writeBytes(const QString& fileName, const QByteArray& bytes) const
    {
        if (bytes == kFifo) {
            // Opening a FIFO for reading normally blocks until a writer comes, so a screen that
            // simply opened it would hang the test.
            QCOMPARE(mkfifo(QFile::encodeName(path(fileName)).constData(), 0600), 0);
            return;
        }
        QFile file(path(fileName));
        // A failed check in a helper returns from the helper only; the failure is recorded, but by
        // default the calling test runs on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed, and its buffer flushed, when it goes out of scope, so the screen
        // finds the full contents.
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray backBytes() const { return fileBytes(backPath()); }

    // May be called again to open the screen anew: the new screen is built before the old one is
    // destroyed, and both work on the same folder and shared state.
    void open()
    {
        screen = std::make_unique<SettingsScreen>(
            SettingsServices{shared, dialogs, screens, pictures, folder.path()});
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    template <typename T> T* control(const QString& name) const
    {
        return findControl<T>(screen.get(), name);
    }

    void click(const QString& button) const
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // cmdLoad with this file chosen in `выбор`.
    void choose(const QString& file)
    {
        // Queued first, because the click runs the button's handler, and with it the dialog,
        // before it returns.
        dialogs.expectOpenFile(QStringLiteral("Выберите себе по вкусу"), file);
        click(QStringLiteral("cmdLoad"));
    }

    // Takes the pixmap the label holds, not a grab of the widget, so it has the size of the
    // picture itself.
    QImage preview() const
    {
        return pixels(control<QLabel>(QStringLiteral("Image1"))->pixmap().toImage());
    }
    bool ticked() const { return control<QCheckBox>(QStringLiteral("Check1"))->isChecked(); }
    void toggleTick() const { control<QCheckBox>(QStringLiteral("Check1"))->click(); }
};

// Different sizes as well as seeds, so neither can pass for the other. Both are QImage because
// they are built before main() creates the application, which a QPixmap would need.
const QImage kSaved = pattern(20, 30, 11);
const QImage kChosen = pattern(24, 36, 97);

} // namespace

class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, when that row's Fixture is already destroyed.
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void initTestCase();
    void loadShowsSavedSettings_data();
    void loadShowsSavedSettings();
    void cancelledChoiceChangesNothing();
    void cancelSavesNothing_data();
    void cancelSavesNothing();
    void okRewritesUnchangedBack_data();
    void okRewritesUnchangedBack();
    void okSavesChosenPictureAsBmp_data();
    void okSavesChosenPictureAsBmp();
    void defaultDropsUnsavedChanges_data();
    void defaultDropsUnsavedChanges();
    void okSavesHint_data();
    void okSavesHint();
    void unreadableChoiceKeepsPreview_data();
    void unreadableChoiceKeepsPreview();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void tabGoesRoundInLayoutOrder();
};

void TestSettingsScreen::initTestCase()
{
    installGameFonts(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Two null images compare equal, so without this check a missing back could let the rows that
    // expect it pass on a blank preview. A failure here stops the whole run.
    QVERIFY2(!defaultCardBack().isNull(), "the built-in card back is missing");
}

void TestSettingsScreen::loadShowsSavedSettings_data()
{
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("builtInBack");

    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(kSaved.save(&buffer, "BMP"));
    }
    QTest::newRow("saved back, hint on") << bmp << true << false;
    // An empty array means that no file is written at all.
    QTest::newRow("no back saved") << QByteArray() << false << true;
    QTest::newRow("unreadable back") << QByteArray("not a picture") << false << true;
    QTest::newRow("FIFO for a back") << kFifo << false << true;
}

// The preview shows the saved back, or the built-in one so it is never blank; the tick follows
// hintEnabled.
void TestSettingsScreen::loadShowsSavedSettings()
{
    QFETCH(QByteArray, saved);
    QFETCH(bool, hint);
    QFETCH(bool, builtInBack);

    Fixture f;
    if (!saved.isEmpty())
        f.writeBytes(kCardBackFileName, saved);
    f.shared.hintEnabled = hint;
    f.open();

    QCOMPARE(f.preview(), pixels(builtInBack ? defaultCardBack().toImage() : kSaved));
    QCOMPARE(f.ticked(), hint);
}

// `выбор` opens with its title and filter; cancelling it leaves the preview alone.
void TestSettingsScreen::cancelledChoiceChangesNothing()
{
    Fixture f;
    QVERIFY(kSaved.save(f.backPath(), "BMP"));
    f.open();

    f.choose(QStringLiteral("cancel"));

    // One record only: no message follows a cancelled choice.
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    const ScriptedDialogs::Record& record = f.dialogs.log().front();
    QCOMPARE(record.kind, Kind::OpenFile);
    QCOMPARE(record.title, QStringLiteral("Выберите себе по вкусу"));
    // The record's text is the dialog's filter, as pairs of a label and its pattern.
    QCOMPARE(record.text, QStringLiteral("Bitmap Picture|*.bmp|JPEG|*.jpg|GIF|*.gif"));
    QCOMPARE(f.preview(), pixels(kSaved));
}

void TestSettingsScreen::cancelSavesNothing_data()
{
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

// Cancel, or a close forced by the window manager, keeps the saved back and the hint.
void TestSettingsScreen::cancelSavesNothing()
{
    QFETCH(bool, byWindowManager);

    Fixture f;
    QVERIFY(kSaved.save(f.backPath(), "BMP"));
    const QByteArray before = f.backBytes();
    QVERIFY(kChosen.save(f.path(QStringLiteral("choice.bmp")), "BMP"));
    f.open();
    f.choose(f.path(QStringLiteral("choice.bmp")));
    f.toggleTick();
    // Shows that the change took hold; otherwise the checks below would pass with nothing to
    // discard.
    QCOMPARE(f.preview(), pixels(kChosen));

    if (byWindowManager)
        QVERIFY(f.screen->close());
    else
        f.click(QStringLiteral("Command2"));

    QVERIFY(f.screens.closed(Screen::Settings));
    QCOMPARE(f.backBytes(), before);
    // The tick was toggled on, so a screen that stored it would leave true here.
    QCOMPARE(f.shared.hintEnabled, false);
}

void TestSettingsScreen::okRewritesUnchangedBack_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved back") << true;
    QTest::newRow("no back saved") << false;
}

// OK writes the back every time, also unchanged; without a saved one, the built-in back.
void TestSettingsScreen::okRewritesUnchangedBack()
{
    QFETCH(bool, saved);

    Fixture f;
    // An unchanged back is rewritten with the same picture, so only the file's time can show the
    // write. A date far back makes that visible however coarse the file system's clock is.
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));
    if (saved) {
        QVERIFY(kSaved.save(f.backPath(), "BMP"));
        QFile file(f.backPath());
        // The file must be open to have its time set, and WriteOnly alone would empty it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    f.open();

    f.click(QStringLiteral("Command1"));

    QVERIFY(f.screens.closed(Screen::Settings));
    QVERIFY(QFileInfo(f.backPath()).lastModified() > longAgo);
    // Checked apart from the pixels, since QImage recognises a format by content and would load
    // another one under this name too.
    QVERIFY(f.backBytes().startsWith("BM"));
    QCOMPARE(pixels(QImage(f.backPath())), pixels(saved ? kSaved : defaultCardBack().toImage()));
}

void TestSettingsScreen::okSavesChosenPictureAsBmp_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // How far a channel of a BMP may stray from Qt's smooth scaling of the whole picture (one
    // too large to decode whole is scaled band by band); -1 for a JPEG, which is not compared.
    QTest::addColumn<int>("levels");
    QTest::addColumn<QSize>("stored");

    QTest::newRow("JPEG") << QStringLiteral("choice.jpg") << QByteArray("JPG") << QSize(40, 60)
                          << -1 << QSize(40, 60);
    QTest::newRow("BMP larger than the preview")
        << QStringLiteral("choice.bmp") << QByteArray("BMP") << QSize(300, 450) << 0
        << QSize(300, 450);
    QTest::newRow("BMP smaller than the preview")
        << QStringLiteral("choice.bmp") << QByteArray("BMP") << QSize(10, 12) << 0 << QSize(10, 12);
    QTest::newRow("BMP of 90 x 140") << QStringLiteral("choice.bmp") << QByteArray("BMP")
                                     << QSize(90, 140) << 0 << QSize(90, 140);
    // A card back is drawn at most at 200 x 300; more than twice that is never kept.
    QTest::newRow("JPEG of 1200 x 1200") << QStringLiteral("choice.jpg") << QByteArray("JPG")
                                         << QSize(1200, 1200) << -1 << QSize(400, 400);
    // Both ratios agree, 400/3000 = 600/4500 = 2/15, so the picture fills the limit exactly.
    QTest::newRow("BMP of 3000 x 4500") << QStringLiteral("choice.bmp") << QByteArray("BMP")
                                        << QSize(3000, 4500) << 1 << QSize(400, 600);
}

// A chosen picture is saved as BMP at its own size, whatever the preview's frame; one larger
// than 400 x 600 is saved smoothly scaled to fit inside, its aspect kept.
void TestSettingsScreen::okSavesChosenPictureAsBmp()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, levels);
    QFETCH(QSize, stored);

    Fixture f;
    QVERIFY(kSaved.save(f.backPath(), "BMP"));
    const QImage chosen = pattern(size.width(), size.height(), 3);
    QVERIFY(chosen.save(f.path(fileName), format.constData()));
    f.open();

    f.choose(f.path(fileName));
    f.click(QStringLiteral("Command1"));

    QVERIFY(f.screens.closed(Screen::Settings));
    QVERIFY(f.backBytes().startsWith("BM"));
    QImageReader reader(f.backPath());
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage written = reader.read();
    QCOMPARE(written.size(), stored);
    if (levels >= 0) {
        // The stored size already has the right aspect, so scaling ignores it and yields exactly
        // that size, with no rounding of its own.
        const QImage expected = pixels(stored == size ? chosen
                                                      : chosen.scaled(stored, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation));
        const QImage actual = pixels(written);
        // Compared channel by channel because QCOMPARE on images allows no tolerance; with levels
        // at 0 this is an exact match.
        for (int y = 0; y < stored.height(); ++y) {
            for (int x = 0; x < stored.width(); ++x) {
                const QRgb p = actual.pixel(x, y);
                const QRgb q = expected.pixel(x, y);
                QVERIFY(qAbs(qRed(p) - qRed(q)) <= levels &&
                        qAbs(qGreen(p) - qGreen(q)) <= levels &&
                        qAbs(qBlue(p) - qBlue(q)) <= levels);
            }
        }
    }
}

void TestSettingsScreen::defaultDropsUnsavedChanges_data()
{
    QTest::addColumn<bool>("hint");
    // The column is the saved value; the test toggles away from it, so false here means a tick is
    // set and then dropped.
    QTest::newRow("new tick dropped") << false;
    QTest::newRow("cleared tick restored") << true;
}

// "По умолчанию" goes back to the saved back and hintEnabled, dropping what was not saved.
void TestSettingsScreen::defaultDropsUnsavedChanges()
{
    QFETCH(bool, hint);

    Fixture f;
    QVERIFY(kSaved.save(f.backPath(), "BMP"));
    QVERIFY(kChosen.save(f.path(QStringLiteral("choice.bmp")), "BMP"));
    f.shared.hintEnabled = hint;
    f.open();
    f.choose(f.path(QStringLiteral("choice.bmp")));
    f.toggleTick();
    QCOMPARE(f.ticked(), !hint);

    f.click(QStringLiteral("Command3"));

    QCOMPARE(f.preview(), pixels(kSaved));
    QCOMPARE(f.ticked(), hint);
    QCOMPARE(f.shared.hintEnabled, hint);
    QVERIFY(!f.screens.closed(Screen::Settings));
}

void TestSettingsScreen::okSavesHint_data()
{
    QTest::addColumn<bool>("hint");
    QTest::newRow("tick set") << false;
    QTest::newRow("tick cleared") << true;
}

// OK makes the tick hintEnabled, and the next opening shows it.
void TestSettingsScreen::okSavesHint()
{
    QFETCH(bool, hint);

    Fixture f;
    f.shared.hintEnabled = hint;
    f.open();
    f.toggleTick();
    f.click(QStringLiteral("Command1"));

    QVERIFY(f.screens.closed(Screen::Settings));
    QCOMPARE(f.shared.hintEnabled, !hint);
    // A second screen on the same shared state, so the tick can only come from what OK stored.
    f.open();
    QCOMPARE(f.ticked(), !hint);
}

void TestSettingsScreen::unreadableChoiceKeepsPreview_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a picture") << QByteArray("just some text\r\n");
    QTest::newRow("too large to decode") << oversizedBmpHeader();
    // Empty bytes leave the file unwritten, so the chosen path names nothing.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("FIFO") << kFifo;
}

// A file that gives no picture is reported and the preview keeps what it showed.
void TestSettingsScreen::unreadableChoiceKeepsPreview()
{
    QFETCH(QByteArray, bytes);

    Fixture f;
    QVERIFY(kSaved.save(f.backPath(), "BMP"));
    QVERIFY(kChosen.save(f.path(QStringLiteral("choice.bmp")), "BMP"));
    const QString bad = f.path(QStringLiteral("bad.bmp"));
    if (!bytes.isEmpty())
        f.writeBytes(QStringLiteral("bad.bmp"), bytes);
    f.open();
    // A good choice first makes the preview differ from the saved back, so falling back to the
    // saved one would show as well.
    f.choose(f.path(QStringLiteral("choice.bmp")));
    f.dialogs.clearLog();

    // Not choose(): the file dialog and the message both open within one click, so both must be
    // scripted before it.
    f.dialogs.expectOpenFile(QStringLiteral("Выберите себе по вкусу"), bad);
    f.dialogs.expectMessage(QDir::toNativeSeparators(bad));
    f.click(QStringLiteral("cmdLoad"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(2));
    const ScriptedDialogs::Record& message = f.dialogs.log().back();
    QCOMPARE(message.kind, Kind::Message);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.title, QStringLiteral("Настройки"));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(bad)), qPrintable(message.text));
    QCOMPARE(f.preview(), pixels(kChosen));
}

void TestSettingsScreen::failedSaveKeepsEverything_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("back's name taken by a folder") << false;
}

// When the back cannot be written, the screen stays open and neither setting changes.
void TestSettingsScreen::failedSaveKeepsEverything()
{
    QFETCH(bool, readOnlyFolder);

    Fixture f;
    QVERIFY(kChosen.save(f.path(QStringLiteral("choice.bmp")), "BMP"));
    const QFile::Permissions writable = QFileInfo(f.folder.path()).permissions();
    // Locals are destroyed in reverse order: user goes first, then the folder gets its permissions
    // back, and only then does f remove the folder, which needs them. This also holds when the row
    // is skipped.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(f.folder.path(), writable); });
    if (readOnlyFolder) {
        // The back has to be in place before the folder turns read-only.
        QVERIFY(kSaved.save(f.backPath(), "BMP"));
        QVERIFY(QFile::setPermissions(f.folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup |
                                                           QFile::ReadOther | QFile::ExeOther));
    } else {
        QVERIFY(QDir(f.folder.path()).mkdir(kCardBackFileName));
    }
    const QByteArray before = f.backBytes();
    // Root writes into read-only folders: the screen runs as an ordinary user.
    std::optional<OrdinaryUser> user;
    // Only the read-only row creates the user; a non-empty unavailable() is the reason it cannot
    // be had, and the row is then skipped.
    if (readOnlyFolder && !user.emplace().unavailable().isEmpty())
        QSKIP(qPrintable(user->unavailable()));
    f.open();
    f.choose(f.path(QStringLiteral("choice.bmp")));
    f.toggleTick();
    // Drops the record of the file dialog, so that the message is the only one counted below.
    f.dialogs.clearLog();

    f.dialogs.answer(QStringLiteral("ok"));
    f.click(QStringLiteral("Command1"));

    QVERIFY(f.dialogs.exhausted());
    QCOMPARE(f.dialogs.log().size(), std::size_t(1));
    const ScriptedDialogs::Record& message = f.dialogs.log().front();
    QCOMPARE(message.kind, Kind::Message);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Warning);
    const QString reason = readOnlyFolder ? QStringLiteral(": нет прав на запись.")
                                          : QStringLiteral(": на месте файла стоит папка.");
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QVERIFY(!f.screens.closed(Screen::Settings));
    // The box is ticked by now, so a screen that stored the hint before trying to write the back
    // would leave true.
    QCOMPARE(f.shared.hintEnabled, false);
    QCOMPARE(f.backBytes(), before);
    QCOMPARE(QFileInfo(f.backPath()).isDir(), !readOnlyFolder);
    QCOMPARE(f.preview(), pixels(kChosen));
}

// Tab runs cmdLoad, OK, Cancel, "По умолчанию", the hint box, and round.
void TestSettingsScreen::tabGoesRoundInLayoutOrder()
{
    Fixture f;
    f.open();
    // Keyboard focus moves only within an active window; being exposed is not enough.
    QVERIFY(QTest::qWaitForWindowActive(f.screen.get()));

    // Six stops for five controls: the repeated first name shows that the chain closes.
    QCOMPARE(focusChain(6), QStringList({QStringLiteral("cmdLoad"), QStringLiteral("Command1"),
                                         QStringLiteral("Command2"), QStringLiteral("Command3"),
                                         QStringLiteral("Check1"), QStringLiteral("cmdLoad")}));
}

// Creates the QApplication that widgets need and that initTestCase casts to.
QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
