// The game run as a program: --help and --version answer without a display, as desktop programs
// do, and any argument Qt does not take is refused with exit code 2 before a window opens.

#include <QProcess>
#include <QtTest>

namespace {

// Tests are built into <build>/tests, the game into <build>.
QString GamePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../mirtavo");
}

// A machine without any display: a game that opened an application window here would fail.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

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
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString version = QStringLiteral("Mirtavo " MIRTAVO_VERSION "\n");
    const QString usage = QStringLiteral("Использование: mirtavo [--help | --version]\n");
    QTest::newRow("version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("help among other words")
        << QStringList{"Анна", "--help"} << 0 << usage << QString();
    // The rows below reach Qt, which needs -platform offscreen to start without a display; that
    // it takes the option shows in the message, which names only what is left.
    const QString unknown = QStringLiteral("mirtavo: неизвестный параметр «%1»\n");
    QTest::newRow("unknown option") << QStringList{"-platform", "offscreen", "--bogus"} << 2
                                    << QString() << unknown.arg("--bogus");
    QTest::newRow("a word") << QStringList{"Анна", "-platform", "offscreen"} << 2 << QString()
                            << unknown.arg("Анна");
    QTest::newRow("after Qt's style option")
        << QStringList{"-style", "Fusion", "-platform", "offscreen", "-x"} << 2 << QString()
        << unknown.arg("-x");
}

void TestCommandLine::argumentsAreAnsweredOrRefusedWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcess game;
    game.setProcessEnvironment(WithoutDisplay());
    game.start(GamePath(), arguments);
    QVERIFY2(game.waitForFinished(), "the game did not end by itself");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), exitCode);
    const QString printed = QString::fromUtf8(game.readAllStandardOutput());
    const QString told = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
             qPrintable(printed));
    QVERIFY2(error.isEmpty() ? told.isEmpty() : told.contains(error), qPrintable(told));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
