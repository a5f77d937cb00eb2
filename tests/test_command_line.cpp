// The game run as a program: --help and --version answer without a display, as desktop programs
// do, and any argument that is neither Qt's nor the value of one is refused with exit code 2 and
// the usage, whatever else is given, before Qt looks for a display; what Qt does not take is
// refused before a window opens. A platform asked for and not there is told in Russian, and a
// start with no locale runs in UTF-8 without a word.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests are built into <build>/tests, the game into <build>.
QString gamePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../mirtavo");
}

// A machine without any display: a game that opened an application window here would fail. The
// platform is xcb, or Qt's own choice when "" is given.
QProcessEnvironment withoutDisplay(const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    if (platform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

// A program built beside the tests (<build>/tests) or beside the game (<build>).
QString testChildPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}
QString builtPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../") + name;
}

// Only the variables given, as a service or a minimal system starts a program.
QProcessEnvironment onlyThese(const QStringList& assignments)
{
    QProcessEnvironment environment;
    for (const QString& assignment : assignments)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0),
                           assignment.section(QLatin1Char('='), 1));
    return environment;
}

const QString kUsage = QStringLiteral("Использование: mirtavo [-h | --help | --version]\n");

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreAnsweredOrRefusedWithoutAWindow_data();
    void argumentsAreAnsweredOrRefusedWithoutAWindow();
    void startWithoutALocaleRunsInUtf8Silently_data();
    void startWithoutALocaleRunsInUtf8Silently();
};

void TestCommandLine::argumentsAreAnsweredOrRefusedWithoutAWindow_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString version = QStringLiteral("Mirtavo " MIRTAVO_VERSION "\n");
    const QString unknown = QStringLiteral("mirtavo: неизвестный параметр «%1»\n");
    const QString longArgument(100000, QLatin1Char('x'));
    for (const QString& platform : {QStringLiteral("xcb"), QString()}) {
        const QByteArray on = platform.isEmpty() ? "Qt's choice" : "xcb";
        QTest::addRow("version, %s", on.constData())
            << platform << QStringList{"--version"} << 0 << version << QString();
        QTest::addRow("help, %s", on.constData())
            << platform << QStringList{"--help"} << 0 << kUsage << QString();
        // A wrong argument is refused whatever else is given.
        QTest::addRow("help among other words, %s", on.constData())
            << platform << QStringList{"Анна", "--help"} << 2 << QString() << unknown.arg("Анна");
        QTest::addRow("version before an unknown option, %s", on.constData())
            << platform << QStringList{"--version", "--bogus"} << 2 << QString()
            << unknown.arg("--bogus");
        QTest::addRow("help among Qt's options, %s", on.constData())
            << platform << QStringList{"-style", "Fusion", "--help", "-reverse"} << 0 << kUsage
            << QString();
        QTest::addRow("-h, %s", on.constData())
            << platform << QStringList{"-h"} << 0 << kUsage << QString();
        // Refused before Qt would need the display it cannot open.
        QTest::addRow("unknown option, %s", on.constData())
            << platform << QStringList{"--bogus"} << 2 << QString() << unknown.arg("--bogus");
        QTest::addRow("a word, %s", on.constData())
            << platform << QStringList{"Анна"} << 2 << QString() << unknown.arg("Анна");
        QTest::addRow("a 100 000-character argument, %s", on.constData())
            << platform << QStringList{longArgument} << 2 << QString()
            << unknown.arg(longArgument.left(40) + QStringLiteral("…"));
        QTest::addRow("unknown option after Qt's, %s", on.constData())
            << platform
            << QStringList{"-style", "Fusion",        "--platform", "offscreen", "-qwindowtitle",
                           "Игра",   "-style=Fusion", "-reverse",   "-x"}
            << 2 << QString() << unknown.arg("-x");
        QTest::addRow("Qt's option without its value, %s", on.constData())
            << platform << QStringList{"-style"} << 2 << QString()
            << QStringLiteral("mirtavo: у параметра «-style» нет значения\n");
    }
    // The platform asked for is not there: told as the game's own choice tells it.
    QTest::newRow("xcb asked for, no X display")
        << QStringLiteral("xcb") << QStringList() << 1 << QString()
        << QStringLiteral("mirtavo: не задан X-дисплей (DISPLAY): игре негде открыться\n");
    QTest::newRow("-platform xcb, no X display")
        << QString() << QStringList{"-platform", "xcb"} << 1 << QString()
        << QStringLiteral("mirtavo: не задан X-дисплей (DISPLAY): игре негде открыться\n");
    // With Qt's options in between, the first argument of neither kind is named.
    QTest::newRow("unknown option after -platform")
        << QStringLiteral("xcb") << QStringList{"-platform", "offscreen", "--bogus"} << 2
        << QString() << unknown.arg("--bogus");
    QTest::newRow("a word before -platform")
        << QStringLiteral("xcb") << QStringList{"Анна", "-platform", "offscreen"} << 2 << QString()
        << unknown.arg("Анна");
    QTest::newRow("after Qt's style option")
        << QStringLiteral("xcb") << QStringList{"-style", "Fusion", "-platform", "offscreen", "-x"}
        << 2 << QString() << unknown.arg("-x");
    // Qt needs -platform offscreen to start without a display. Its own options pass on to it, with
    // their values, and what it does not take on that platform is refused once it has started.
    QTest::newRow("X11's option on another platform")
        << QStringLiteral("xcb") << QStringList{"-platform", "offscreen", "-display", ":7"} << 2
        << QString() << unknown.arg("-display");
}

void TestCommandLine::argumentsAreAnsweredOrRefusedWithoutAWindow()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcess game;
    game.setProcessEnvironment(withoutDisplay(platform));
    game.start(gamePath(), arguments);
    QVERIFY2(game.waitForFinished(), "the game did not end by itself");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), exitCode);
    const QString printed = QString::fromUtf8(game.readAllStandardOutput());
    const QString told = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
             qPrintable(printed));
    QVERIFY2(error.isEmpty() ? told.isEmpty() : told.contains(error), qPrintable(told));
    // A refusal shows the usage, in a few lines however long the argument.
    if (exitCode == 2)
        QVERIFY2(told.contains(kUsage) && told.size() < 1000, qPrintable(told.left(1000)));
}

void TestCommandLine::startWithoutALocaleRunsInUtf8Silently_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("codeset");
    QTest::newRow("nothing set") << QStringList() << "UTF-8";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "UTF-8";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "UTF-8";
    QTest::newRow("LC_ALL=C over a UTF-8 LANG")
        << QStringList{"LANG=C.UTF-8", "LC_ALL=C"} << "UTF-8";
    QTest::newRow("LC_CTYPE=C beside a UTF-8 LANG")
        << QStringList{"LANG=C.UTF-8", "LC_CTYPE=C"} << "UTF-8";
    QTest::newRow("a UTF-8 locale stands") << QStringList{"LANG=C.UTF-8"} << "UTF-8";
}

void TestCommandLine::startWithoutALocaleRunsInUtf8Silently()
{
    // With the locale unset or "C", the game runs in a UTF-8 locale of its own and says nothing
    // of it (Qt would switch to one itself, and tell so in four lines).
    QFETCH(QStringList, locale);
    QFETCH(QString, codeset);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QProcessEnvironment environment =
        onlyThese(QStringList(locale) << QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path());

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(testChildPath(QStringLiteral("mirtavo-locale-child")), QStringList());
    QVERIFY2(child.waitForFinished(), "the child did not end by itself");
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), codeset);
    QCOMPARE(QString::fromUtf8(child.readAllStandardError()), QString());

    // The game's own start, to its first paint, off any screen.
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(builtPath(QStringLiteral("mirtavo-startup-game")),
               QStringList{"-platform", "offscreen"});
    QVERIFY2(game.waitForFinished(), "the game did not end by itself");
    QCOMPARE(game.exitCode(), 0);
    QStringList told = QString::fromUtf8(game.readAllStandardError()).split(QLatin1Char('\n'));
    // The offscreen platform's own notes are all it may print.
    told.removeIf([](const QString& line) {
        return line.isEmpty() || line.startsWith(QStringLiteral("This plugin does not support"));
    });
    QCOMPARE(told, QStringList());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
