#include "bench/hand_stats.h"
#include "bench/seeded_random_source.h"

#include <QStringList>
#include <QTest>

namespace {

// Every figure of a tally, exactly, so that two tallies compare as text and a difference shows.
QString Figures(const HandStats& stats)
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

} // namespace

class SimulationTest : public QObject
{
    Q_OBJECT

private slots:
    void skipAhead_data();
    void skipAhead();
    void mergeAddsEveryCount();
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
    SeededRandomSource skipped(SkipAhead(seed, draws));
    for (int n = 0; n < 8; ++n)
        QCOMPARE(skipped.next(), stepped.next());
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
    QCOMPARE(Figures(merged), Figures(all));
}

QTEST_APPLESS_MAIN(SimulationTest)

#include "test_simulation.moc"
