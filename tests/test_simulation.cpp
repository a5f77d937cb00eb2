#include "bench/hand_stats.h"
#include "bench/seeded_random_source.h"
#include "bench/simulation.h"
#include "bench/simulation_run.h"

#include <QSet>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(Strategy)

namespace {

// Every figure of a tally, exactly, so that two tallies compare as text and a difference shows.
QString figures(const HandStats& stats)
{
    const auto exactly = [](double value) { return QString::number(value, 'g', 17); };
    QStringList figures{QStringLiteral("hands %1").arg(stats.hands()),
                        QStringLiteral("mean ") + exactly(stats.mean()),
                        QStringLiteral("half width ") + exactly(stats.halfWidth95())};
    for (const HandOutcome outcome : {HandOutcome::Won, HandOutcome::Lost, HandOutcome::Pushed,
                                      HandOutcome::Surrendered, HandOutcome::Insured})
        figures << QStringLiteral("outcome %1 ").arg(int(outcome)) + exactly(stats.share(outcome));
    figures << QStringLiteral("split ") + exactly(stats.splitShare())
            << QStringLiteral("doubled ") + exactly(stats.doubledShare())
            << QStringLiteral("insurance ") + exactly(stats.insuranceOfferedShare())
            << QStringLiteral("ignored hits %1").arg(stats.ignoredHits());
    return figures.join(QStringLiteral(", "));
}

HandStats playRun(Strategy strategy, int stake, quint64 seed, qint64 hands, int tables)
{
    SimulationRun run({strategy, stake, seed, hands, tables});
    return run.play();
}

} // namespace

class SimulationTest : public QObject
{
    Q_OBJECT

private slots:
    void skipAhead_data();
    void skipAhead();
    void tablesDrawApart();
    void handsSplit_data();
    void handsSplit();
    void mergeAddsEveryCount();
    void oneTableIsOneSimulation_data();
    void oneTableIsOneSimulation();
    void sameSeedSameFigures_data();
    void sameSeedSameFigures();
    void furtherTablesPlayOtherHands();
};

void SimulationTest::skipAhead_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<quint64>("draws");

    QTest::newRow("none") << quint64(1) << quint64(0);
    QTest::newRow("one") << quint64(1) << quint64(1);
    QTest::newRow("three") << quint64(5) << quint64(3);
    QTest::newRow("a power of two") << quint64(7) << quint64(1024);
    QTest::newRow("many bits") << quint64(0) << quint64(4095);
    QTest::newRow("a large seed") << ~quint64(0) << quint64(100003);
}

void SimulationTest::skipAhead()
{
    // Skipping gives the very values one draw after another gives, from where they stopped.
    QFETCH(quint64, seed);
    QFETCH(quint64, draws);
    SeededRandomSource stepped(seed);
    for (quint64 n = 0; n < draws; ++n)
        stepped.next();
    SeededRandomSource skipped(::skipAhead(seed, draws));
    for (int n = 0; n < 8; ++n)
        QCOMPARE(skipped.next(), stepped.next());
}

void SimulationTest::tablesDrawApart()
{
    // The first table is the run's own seed; the others sit 2^54 values apart, which only a
    // skip that adds up right can show without drawing that many.
    const quint64 seed = 12345;
    QCOMPARE(seedOfTable(seed, 0), seed);
    const quint64 stride = quint64(1) << 54;
    QCOMPARE(seedOfTable(seed, 3), ::skipAhead(::skipAhead(seed, stride), 2 * stride));
    QCOMPARE(::skipAhead(seedOfTable(seed, 1), stride + 17), ::skipAhead(seedOfTable(seed, 2), 17));

    QSet<quint64> seeds;
    for (int table = 0; table < kMostTables; ++table)
        seeds.insert(seedOfTable(seed, table));
    QCOMPARE(seeds.size(), kMostTables);
}

void SimulationTest::handsSplit_data()
{
    QTest::addColumn<qint64>("hands");
    QTest::addColumn<int>("tables");

    QTest::newRow("one table") << qint64(7) << 1;
    QTest::newRow("even") << qint64(300) << 3;
    QTest::newRow("a remainder") << qint64(1000001) << 15;
    QTest::newRow("more tables than hands") << qint64(2) << 5;
    QTest::newRow("many hands") << qint64(10000000000) << 7;
}

void SimulationTest::handsSplit()
{
    // Every hand is played once, the shares differ by one at most, and the first tables take
    // the remainder.
    QFETCH(qint64, hands);
    QFETCH(int, tables);
    qint64 total = 0;
    qint64 previous = handsOfTable(hands, tables, 0);
    for (int table = 0; table < tables; ++table) {
        const qint64 share = handsOfTable(hands, tables, table);
        QVERIFY2(share == previous || share == previous - 1, qPrintable(QString::number(table)));
        QVERIFY(share >= hands / tables && share <= hands / tables + 1);
        previous = share;
        total += share;
    }
    QCOMPARE(total, hands);
}

void SimulationTest::mergeAddsEveryCount()
{
    // One hand of each kind, so that a count the merge forgets shows in a share.
    std::vector<HandResult> hands(6);
    hands[0] = {1.5, HandOutcome::Won, false, false, true, 0};
    hands[1] = {-2.0, HandOutcome::Lost, false, true, false, 0};
    hands[2] = {0.0, HandOutcome::Pushed, true, false, false, 1};
    hands[3] = {-0.5, HandOutcome::Surrendered, false, false, true, 0};
    hands[4] = {0.0, HandOutcome::Insured, false, false, true, 2};
    hands[5] = {4.0, HandOutcome::Won, true, true, false, 0};

    HandStats all;
    HandStats first;
    HandStats second;
    for (std::size_t n = 0; n < hands.size(); ++n) {
        all.add(hands[n]);
        (n < 2 ? first : second).add(hands[n]);
    }
    HandStats merged;
    merged.merge(first);
    merged.merge(second);
    QCOMPARE(figures(merged), figures(all));
}

void SimulationTest::oneTableIsOneSimulation_data()
{
    QTest::addColumn<Strategy>("strategy");
    QTest::addColumn<int>("stake");
    QTest::addColumn<quint64>("seed");

    QTest::newRow("hint") << Strategy::Hint << 10 << quint64(1);
    QTest::newRow("stay") << Strategy::Stay << 10 << quint64(2);
    QTest::newRow("odd stake") << Strategy::Hint << 15 << quint64(3);
}

void SimulationTest::oneTableIsOneSimulation()
{
    // A run on one table plays the same hands as a single simulation with the run's seed.
    QFETCH(Strategy, strategy);
    QFETCH(int, stake);
    QFETCH(quint64, seed);
    constexpr qint64 kHands = 20000;
    Simulation simulation(strategy, stake, seed);
    HandStats alone;
    for (qint64 n = 0; n < kHands; ++n)
        alone.add(simulation.playHand());
    QCOMPARE(figures(playRun(strategy, stake, seed, kHands, 1)), figures(alone));
}

void SimulationTest::sameSeedSameFigures_data()
{
    QTest::addColumn<Strategy>("strategy");
    QTest::addColumn<int>("tables");

    QTest::newRow("two tables") << Strategy::Hint << 2;
    QTest::newRow("three tables, stay") << Strategy::Stay << 3;
    QTest::newRow("seven tables, uneven shares") << Strategy::Hint << 7;
}

void SimulationTest::sameSeedSameFigures()
{
    // However the threads are scheduled, the same plan sums up to the same figures.
    QFETCH(Strategy, strategy);
    QFETCH(int, tables);
    constexpr qint64 kHands = 20003;
    const QString first = figures(playRun(strategy, 10, 9, kHands, tables));
    QCOMPARE(figures(playRun(strategy, 10, 9, kHands, tables)), first);
    QVERIFY(first.startsWith(QStringLiteral("hands 20003,")));
}

void SimulationTest::furtherTablesPlayOtherHands()
{
    // Two tables of a run do not deal alike: their sum is not twice the first table's tally.
    constexpr qint64 kHands = 10000;
    const HandStats firstTable = playRun(Strategy::Hint, 10, 4, kHands, 1);
    HandStats twice = firstTable;
    twice.merge(firstTable);
    QVERIFY(figures(playRun(Strategy::Hint, 10, 4, 2 * kHands, 2)) != figures(twice));
}

QTEST_APPLESS_MAIN(SimulationTest)

#include "test_simulation.moc"
