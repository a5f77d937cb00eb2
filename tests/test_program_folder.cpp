// Where the players and the card back live: beside the program, or in the user's data folder
// when the program's folder cannot be written.

#include "ui/pictures.h"
#include "ui/program_folder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void writableFolderIsUsedAsItIs();
    void unwritableFolderMovesToTheDataFolder();
};

void TestProgramFolder::writableFolderIsUsedAsItIs()
{
    // A build folder or a portable copy keeps everything beside the program.
    QTemporaryDir folder;
    QCOMPARE(ResolveProgramFolder(folder.path()), folder.path());
}

void TestProgramFolder::unwritableFolderMovesToTheDataFolder()
{
    // An installed game keeps its players in the user's data folder, with a card back there
    // from the first start on.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    const QString folder = ResolveProgramFolder(QStringLiteral("/nonexistent/bin"));
    QCOMPARE(folder, data);
    QVERIFY(!ReadPictureFile(QDir(folder).filePath(kCardBackFileName)).isNull());
    QDir(data).removeRecursively();
}

QTEST_MAIN(TestProgramFolder)
#include "test_program_folder.moc"
