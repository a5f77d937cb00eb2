// The window system the game starts on: the user's choice stands where it is there, an X display
// that answers is taken, and one that is gone, silent or without the screen named gives way to
// Wayland, or, with no Wayland either, to a message and no start. The real probe never waits past
// its deadline.

#include "app/platform_choice.h"

#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The probes' answers, and what was asked of them.
struct Probes
{
    // This one answer goes to whatever display is asked, so a case tells displays apart by the
    // names in asked and not by their answers.
    XAnswer x = XAnswer::Answers;
    QString socket; // the one file that exists
    // Names are kept in the order they were asked, repeats included. An empty list therefore shows
    // that the choice was made without touching X at all.
    QByteArrayList asked;

    // Both functions hold a pointer to this object, so it must stay alive and in place for as long
    // as the returned probes are used.
    DisplayProbes probes()
    {
        return {[this](const QByteArray& display) {
                    asked << display;
                    return x;
                },
                [this](const QString& path) { return path == socket; }};
    }
};

// Starts from an empty environment instead of the process's own, so the desktop the tests run on
// cannot change a result.
QProcessEnvironment environmentOf(const QStringList& assignments)
{
    QProcessEnvironment environment;
    for (const QString& assignment : assignments) {
        // Splits at the first "=": in "DISPLAY=:0" it is at 7, giving the name "DISPLAY" and the
        // value ":0". "QT_QPA_PLATFORM=" gives a variable that is set but empty, which one of the
        // cases needs.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

// A TCP port of the loopback that accepts connections (the kernel does) and never reads them.
class SilentListener
{
public:
    SilentListener()
    {
        // The zeroed port asks the kernel for any free one, so test runs side by side do not fight
        // over a fixed number.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The steps depend on each other and stop at the first failure. getsockname has to follow
        // bind, because it writes the port the kernel picked back into address.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            qFatal("no loopback listener");
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { stop(); }
    // A copy would hold the same descriptor, and it would then be closed twice.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Can be called before the destructor: the -1 keeps a second call from closing a descriptor
    // number that may by then belong to something else. The port number is kept, so port() still
    // names the place where nobody listens any more.
    void stop()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    // Opened before the constructor's body runs; a failure leaves -1, which the body checks first.
    int fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

} // namespace

// Qt Test pairs the slots by name: the one ending in _data fills a table, then its partner runs
// once for each row, with a fresh set of local objects.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platformFollowsTheDisplays_data();
    void platformFollowsTheDisplays();
    void probeAnswersWithinItsDeadline_data();
    void probeAnswersWithinItsDeadline();
};

void TestPlatformChoice::platformFollowsTheDisplays_data()
{
    // The values in every row must follow the order and types of these columns. A plain literal in
    // a row is stored as a QString, which is why the platforms are wrapped in QByteArray and the
    // reasons are not.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<XAnswer>("x");
    QTest::addColumn<QByteArray>("platform"); // empty: the user's choice stands
    // Tells the two meanings of an empty platform apart: with true the user's choice stands, with
    // false there is nothing to start on.
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("why"); // a part of the line told; empty: nothing is told
    QTest::addColumn<QByteArrayList>("asked");
    QTest::addColumn<bool>("forgetsX"); // the X display is left out of the environment

    // Both window systems are on offer here: the folder and the name join to
    // /run/user/1000/wayland-0, the one path the test lets exist.
    const QStringList session = {"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=wayland-0",
                                 "DISPLAY=:0"};
    const QByteArrayList none;
    const QByteArrayList display0 = {":0"};
    // The list is copied and extended inside the parentheses; without them the extra assignment
    // would go into the row as its next column.
    QTest::newRow("QT_QPA_PLATFORM stands, though X answers")
        << (QStringList(session) << "QT_QPA_PLATFORM=wayland") << QStringList() << XAnswer::Answers
        << QByteArray() << true << QString() << none << false;
    // The platform asked for is still checked: the display is asked once, and the empty platform
    // says that nothing was put in the choice's place.
    QTest::newRow("-platform stands where X answers")
        << session << QStringList{"-platform", "xcb"} << XAnswer::Answers << QByteArray() << true
        << QString() << display0 << false;
    // An offscreen platform needs no display, so the silent X is not asked and does not prevent
    // the start.
    QTest::newRow("--platform stands")
        << QStringList{"DISPLAY=:0"} << QStringList{"--platform", "offscreen"} << XAnswer::Silent
        << QByteArray() << true << QString() << none << false;
    QTest::newRow("an empty QT_QPA_PLATFORM chooses nothing")
        << (QStringList(session) << "QT_QPA_PLATFORM=") << QStringList() << XAnswer::Answers
        << QByteArray("xcb") << true << QString() << display0 << false;
    QTest::newRow("Wayland session, X answers: X")
        << session << QStringList() << XAnswer::Answers << QByteArray("xcb") << true << QString()
        << display0 << false;
    QTest::newRow("Wayland session, X gone")
        << session << QStringList() << XAnswer::Refuses << QByteArray("wayland") << true
        << "X-дисплей «:0» недоступен, игра открывается прямо в Wayland" << display0 << true;
    QTest::newRow("Wayland session, X silent")
        << session << QStringList() << XAnswer::Silent << QByteArray("wayland") << true
        << "X-дисплей «:0» не ответил за 1000 мс" << display0 << true;
    // The display is asked under its full name, screen number included; cut down to ":0", the
    // asked column would not match.
    QTest::newRow("Wayland session, no such X screen")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=wayland-0",
                       "DISPLAY=:0.3"}
        << QStringList() << XAnswer::NoSuchScreen << QByteArray("wayland") << true
        << "у X-дисплея «:0.3» нет такого экрана" << QByteArrayList{":0.3"} << true;
    // With no DISPLAY there is nothing to ask, to tell or to leave out of the environment, so
    // Wayland is taken without a message.
    QTest::newRow("Wayland session without DISPLAY")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=wayland-0"}
        << QStringList() << XAnswer::Refuses << QByteArray("wayland") << true << QString() << none
        << false;
    // Without WAYLAND_DISPLAY the session type marks the session as Wayland, and the socket looked
    // for is wayland-0 in the runtime folder.
    QTest::newRow("session type alone, the default socket")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "XDG_SESSION_TYPE=wayland"}
        << QStringList() << XAnswer::Refuses << QByteArray("wayland") << true << QString() << none
        << false;
    QTest::newRow("-display is asked in DISPLAY's place")
        << session << QStringList{"-display", ":5"} << XAnswer::Answers << QByteArray("xcb") << true
        << QString() << QByteArrayList{":5"} << false;
    QTest::newRow("X session, X answers")
        << QStringList{"DISPLAY=:0"} << QStringList() << XAnswer::Answers << QByteArray("xcb")
        << true << QString() << display0 << false;
    QTest::newRow("X session, X silent: no start")
        << QStringList{"DISPLAY=:0"} << QStringList() << XAnswer::Silent << QByteArray() << false
        << "не ответил за 1000 мс, и это не сеанс Wayland: игре негде открыться" << display0
        << false;
    // X would answer if asked, so a start here would mean that a display without a name had been
    // probed.
    QTest::newRow("no display at all: no start")
        << QStringList() << QStringList() << XAnswer::Answers << QByteArray() << false
        << "не задан X-дисплей (DISPLAY), и это не сеанс Wayland" << none << false;
    QTest::newRow("WAYLAND_DISPLAY naming no socket, X answers")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=nowhere", "DISPLAY=:0"}
        << QStringList() << XAnswer::Answers << QByteArray("xcb") << true << QString() << display0
        << false;
    QTest::newRow("WAYLAND_DISPLAY naming no socket, X gone: no start")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=nowhere", "DISPLAY=:0"}
        << QStringList() << XAnswer::Refuses << QByteArray() << false
        << "нет сокета Wayland «/run/user/1000/nowhere»" << display0 << false;
    // A platform asked for and not there is told as the game's own choice tells it.
    QTest::newRow("-platform xcb, X silent: no start")
        << session << QStringList{"-platform", "xcb"} << XAnswer::Silent << QByteArray() << false
        << "X-дисплей «:0» не ответил за 1000 мс: игре негде открыться" << display0 << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb, X gone: no start")
        << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=xcb"} << QStringList() << XAnswer::Refuses
        << QByteArray() << false << "X-дисплей «:0» недоступен: игре негде открыться" << display0
        << false;
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY: no start")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList() << XAnswer::Answers << QByteArray()
        << false << "не задан X-дисплей (DISPLAY): игре негде открыться" << none << false;
    // An explicit choice of Wayland does not fall back to X, although X would answer: it is not
    // even asked. The expected text includes the program's prefix, so the missing socket must be
    // named right after it.
    QTest::newRow("QT_QPA_PLATFORM=wayland without its socket: no start")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=nowhere",
                       "QT_QPA_PLATFORM=wayland", "DISPLAY=:0"}
        << QStringList() << XAnswer::Answers << QByteArray() << false
        << "mirtavo: нет сокета Wayland «/run/user/1000/nowhere»: игре негде открыться" << none
        << false;
    QTest::newRow("-platform wayland without a runtime folder: no start")
        << QStringList() << QStringList{"-platform", "wayland"} << XAnswer::Answers << QByteArray()
        << false << "не задан XDG_RUNTIME_DIR: игре негде открыться" << none << false;
    QTest::newRow("-platform wayland-egl, the default socket")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000"} << QStringList{"-platform", "wayland-egl"}
        << XAnswer::Refuses << QByteArray() << true << QString() << none << false;
    // Wayland is passed over for want of its socket, then X is asked and answers. The platform
    // stays empty because the user's list is left as it is.
    QTest::newRow("a list of platforms: the first one there")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=nowhere", "DISPLAY=:0",
                       "QT_QPA_PLATFORM=wayland;xcb"}
        << QStringList() << XAnswer::Answers << QByteArray() << true << QString() << display0
        << false;
    // The reasons are joined in the order of the list, Wayland's first.
    QTest::newRow("a list of platforms, none there: no start")
        << QStringList{"XDG_RUNTIME_DIR=/run/user/1000", "WAYLAND_DISPLAY=nowhere", "DISPLAY=:0",
                       "QT_QPA_PLATFORM=wayland;xcb"}
        << QStringList() << XAnswer::Refuses << QByteArray() << false
        << "нет сокета Wayland «/run/user/1000/nowhere», и X-дисплей «:0» недоступен: игре негде"
        << display0 << false;
    // QT_QPA_PLATFORM=xcb alone would prevent the start, as DISPLAY is not set; starting without a
    // message shows that the argument was taken instead.
    QTest::newRow("-platform goes before QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{"-platform", "offscreen"}
        << XAnswer::Refuses << QByteArray() << true << QString() << none << false;
}

void TestPlatformChoice::platformFollowsTheDisplays()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(XAnswer, x);
    QFETCH(QByteArray, platform);
    QFETCH(bool, starts);
    QFETCH(QString, why);
    QFETCH(QByteArrayList, asked);
    QFETCH(bool, forgetsX);

    Probes probes;
    probes.x = x;
    probes.socket = QStringLiteral("/run/user/1000/wayland-0");
    // The program's name goes first, as in a real command line, ahead of the row's own arguments.
    const PlatformChoice choice = choosePlatform(
        environmentOf(environment), QStringList{"mirtavo"} + arguments, probes.probes());
    QCOMPARE(choice.platform, platform);
    QCOMPARE(choice.starts, starts);
    // An empty reason demands complete silence; otherwise the prefix and the expected part are
    // enough, and the rest of the wording is free.
    if (why.isEmpty())
        QCOMPARE(choice.why, QString());
    else
        QVERIFY2(choice.why.startsWith("mirtavo: ") && choice.why.contains(why),
                 qPrintable(choice.why));
    QCOMPARE(probes.asked, asked);
    QCOMPARE(choice.forgetX, forgetsX);
}

void TestPlatformChoice::probeAnswersWithinItsDeadline_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<XAnswer>("answer");
    QTest::newRow("a listener that never replies") << true << XAnswer::Silent;
    QTest::newRow("nobody listening") << false << XAnswer::Refuses;
}

void TestPlatformChoice::probeAnswersWithinItsDeadline()
{
    // An X display over TCP: display N is port 6000 + N of the host.
    QFETCH(bool, listening);
    QFETCH(XAnswer, answer);
    // Both rows open the listener, since that is how a port is found; the second row then closes
    // it, leaving a number that was just free.
    SilentListener listener;
    const int display = listener.port() - 6000;
    // A port of 6000 or below has no usable display number here, so the test stops instead of
    // asking for a wrong one.
    QVERIFY(display > 0);
    if (!listening)
        listener.stop();
    // With the listener open the connection itself succeeds, so it is the wait for a reply that
    // the 300 ms must end; a probe without a deadline would hang here.
    QCOMPARE(askXDisplay(QByteArray("127.0.0.1:") + QByteArray::number(display),
                         std::chrono::milliseconds(300)),
             answer);
}

// Runs without a GUI application object, so no platform plugin is loaded and the test itself needs
// no display.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
