// The game run as a program: --help and --version answer without a display, as desktop programs
// do, and any argument that is neither Qt's nor the value of one is refused with exit code 2 and
// the usage, before Qt looks for a display; what Qt does not take is refused before a window
// opens.

#include <QProcess>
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

const QString kUsage = QStringLiteral("Использование: mirtavo [-h | --help | --version]\n");

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreAnsweredOrRefusedWithoutAWindow_data();
    void argumentsAreAnsweredOrRefusedWithoutAWindow();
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
        QTest::addRow("help among other words, %s", on.constData())
            << platform << QStringList{"Анна", "--help"} << 0 << kUsage << QString();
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
