/*
 * Checks the Russian sentence that playerStatsText builds from a won count, a lost count and a
 * locale. The data function fills a table of counts with two expected texts, and Qt Test runs the
 * test function once per row. Both runs of a row expect the same words and digits and differ only
 * in the decimal separator.
 */
#include "core/player_stats.h"

#include <QTest>

// The table stores its cells by meta type, so this must stand at global scope, ahead of the
// addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The values must be streamed in the order of the addColumn calls. Swapping the two texts would
// still compile, as both columns are QString.
void statsRow(const char* name, const std::optional<double>& won, qint32 lost,
              const QString& commaText, const QString& periodText)
{
    QTest::newRow(name) << won << lost << commaText << periodText;
}

} // namespace

class PlayerStatsTest : public QObject
{
    Q_OBJECT

private slots:
    void statsText_data();
    void statsText();
};

void PlayerStatsTest::statsText_data()
{
    QTest::addColumn<std::optional<double>>("won");
    QTest::addColumn<qint32>("lost");
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("periodText");

    const std::optional<double> noValue;

    statsRow("1 of 3", 1, 2, "Выиграл 33,33% из всех партий. Проиграл 66,67%",
             "Выиграл 33.33% из всех партий. Проиграл 66.67%");
    // 1 / 32 is 312.5 ten-thousandths and goes down to the even 312, while 31 / 32 is 9687.5 and
    // goes up to the even 9688.
    statsRow("1 of 32, ties to even", 1, 31, "Выиграл 3,12% из всех партий. Проиграл 96,88%",
             "Выиграл 3.12% из всех партий. Проиграл 96.88%");
    // Exact ties of four decimals that a share divided first misses by a hair: 17 / 800 x 10000
    // comes out above 212.5, and 139 / 800 x 10000 below 1737.5.
    statsRow("17 won of 800, a tie to even", 17, 783,
             "Выиграл 2,12% из всех партий. Проиграл 97,88%",
             "Выиграл 2.12% из всех партий. Проиграл 97.88%");
    statsRow("139 lost of 800, a tie to even", 661, 139,
             "Выиграл 82,62% из всех партий. Проиграл 17,38%",
             "Выиграл 82.62% из всех партий. Проиграл 17.38%");
    statsRow("34 won of 1600, a tie to even", 34, 1566,
             "Выиграл 2,12% из всех партий. Проиграл 97,88%",
             "Выиграл 2.12% из всех партий. Проиграл 97.88%");
    statsRow("1 of 8", 1, 7, "Выиграл 12,5% из всех партий. Проиграл 87,5%",
             "Выиграл 12.5% из всех партий. Проиграл 87.5%");
    statsRow("2 of 4", 2, 2, "Выиграл 50% из всех партий. Проиграл 50%",
             "Выиграл 50% из всех партий. Проиграл 50%");
    statsRow("all won", 5, 0, "Выиграл 100% из всех партий. Проиграл 0%",
             "Выиграл 100% из всех партий. Проиграл 0%");
    statsRow("all lost", 0, 3, "Выиграл 0% из всех партий. Проиграл 100%",
             "Выиграл 0% из всех партий. Проиграл 100%");
    statsRow("no hands", 0, 0, "Выиграл 0% из всех партий. Проиграл 0%",
             "Выиграл 0% из всех партий. Проиграл 0%");
    statsRow("won without value, none lost", noValue, 0, "Выиграл 0% из всех партий. Проиграл 0%",
             "Выиграл 0% из всех партий. Проиграл 0%");
    statsRow("won without value counts as 0", noValue, 4,
             "Выиграл 0% из всех партий. Проиграл 100%",
             "Выиграл 0% из всех партий. Проиграл 100%");
    // The total is 0 although neither count is, and the number before each percent sign is left
    // out, unlike the 0% of a player without hands.
    statsRow("counts adding up to 0", 5, -5, "Выиграл % из всех партий. Проиграл %",
             "Выиграл % из всех партий. Проиграл %");
    // The total, 2147483648, is one more than a qint32 can hold.
    statsRow("large counts", 1, 2147483647, "Выиграл 0% из всех партий. Проиграл 100%",
             "Выиграл 0% из всех партий. Проиграл 100%");
}

void PlayerStatsTest::statsText()
{
    // The start screen's line of won and lost shares, each share rounded to four decimals
    // (ties to even) before it becomes a percentage in the user's locale.
    QFETCH(std::optional<double>, won);
    QFETCH(qint32, lost);
    QFETCH(QString, commaText);
    QFETCH(QString, periodText);
    QCOMPARE(playerStatsText(won, lost, QLocale(QLocale::Russian, QLocale::Russia)), commaText);
    QCOMPARE(playerStatsText(won, lost, QLocale(QLocale::English, QLocale::UnitedStates)),
             periodText);
}

QTEST_APPLESS_MAIN(PlayerStatsTest)

#include "test_player_stats.moc"
