// Plays many hands through the table's rules with a simulated player and prints how fast the
// rules run and what the player's strategy earns.
//   mirtavo-simulate [--hands N] [--strategy stay|hint] [--seed S] [--stake 10] [--threads N]

#include "hand_stats.h"
#include "simulation_run.h"
#include "table/rules/table_limits.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

// Shared by the initial value in Options and the parser's default text, so the two cannot differ.
constexpr qint64 kDefaultHands = 5000000;

// parseOptions overwrites each field from the parser, so what counts when an option is left out is
// the parser's default: without --threads a run takes the number of cores, not the 1 below.
struct Options
{
    qint64 hands = kDefaultHands;
    Strategy strategy = Strategy::Hint;
    quint64 seed = 1;
    int stake = int(kMinimumStake);
    int threads = 1;
};

// Exit code 2 tells a bad command line from a failed run, for which main returns 1. As this never
// returns, parseOptions can go on after a check knowing that it held.
[[noreturn]] void usage(const QCommandLineParser& parser, const QString& problem)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(problem), qPrintable(parser.helpText()));
    std::exit(2);
}

// Defaults are read back as text like typed values, so they pass the same checks. An Options that
// is returned is therefore within all the ranges tested here.
Options parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays hands through the table's rules and prints speed and results."));
    parser.addHelpOption();
    const QCommandLineOption hands(QStringLiteral("hands"), QStringLiteral("Hands to play."),
                                   QStringLiteral("N"), QString::number(kDefaultHands));
    const QCommandLineOption strategy(QStringLiteral("strategy"),
                                      QStringLiteral("stay: always stay; hint: follow the "
                                                     "table's red buttons."),
                                      QStringLiteral("stay|hint"), QStringLiteral("hint"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the shuffles."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption stake(QStringLiteral("stake"),
                                   QStringLiteral("Stake of every hand, whole dollars %1..%2.")
                                       .arg(kMinimumStake)
                                       .arg(kMaximumStake),
                                   QStringLiteral("dollars"), QString::number(kMinimumStake));
    // Qt gives 1 when it cannot detect the cores, so the default stays a valid number of threads.
    const int cores = QThread::idealThreadCount();
    const QCommandLineOption threads(
        QStringLiteral("threads"),
        QStringLiteral("Tables played side by side, one thread each; all cores unless given."),
        QStringLiteral("N"), QString::number(cores));
    parser.addOptions({hands, strategy, seed, stake, threads});
    parser.process(app);
    // The parser only collects stray words. Without this check "--hands 1000 stay" would quietly
    // play the default strategy.
    if (!parser.positionalArguments().isEmpty())
        usage(parser, QStringLiteral("Unexpected argument: ") + parser.positionalArguments()[0]);

    Options options;
    bool ok = false;
    // A text that is no whole number, such as "5e6", or one too large for 64 bits clears ok.
    options.hands = parser.value(hands).toLongLong(&ok);
    if (!ok || options.hands < 1)
        usage(parser, QStringLiteral("--hands needs a whole number of at least 1."));
    const QString strategyName = parser.value(strategy);
    if (strategyName == QLatin1String("stay"))
        options.strategy = Strategy::Stay;
    else if (strategyName == QLatin1String("hint"))
        options.strategy = Strategy::Hint;
    else
        usage(parser, QStringLiteral("--strategy is stay or hint."));
    // Any unsigned 64-bit value is a valid seed, 0 included, so the conversion is the only check.
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        usage(parser, QStringLiteral("--seed needs a whole number of at least 0."));
    options.stake = parser.value(stake).toInt(&ok);
    if (!ok || options.stake < kMinimumStake || options.stake > kMaximumStake)
        usage(parser, QStringLiteral("--stake needs whole dollars from %1 to %2.")
                          .arg(kMinimumStake)
                          .arg(kMaximumStake));
    // Each thread plays one table. The upper limit comes from seedOfTable: with tables starting
    // 2^54 values apart, the generator's 2^64 values hold 1024 of them without overlap.
    options.threads = parser.value(threads).toInt(&ok);
    if (!ok || options.threads < 1 || options.threads > kMostTables)
        usage(parser,
              QStringLiteral("--threads needs a whole number from 1 to %1.").arg(kMostTables));
    return options;
}

// The share is a fraction of 1: 0.0475 prints as 4.7500 %.
void printShare(const char* name, double share)
{
    std::printf("%-20s %8.4f %%\n", name, 100.0 * share);
}

// The report goes to standard output, while progress and errors go to standard error, so it can be
// redirected alone. With the same options only the time and the speed differ between runs.
void printReport(const Options& options, const HandStats& stats, double seconds)
{
    std::printf("strategy             %s\n", options.strategy == Strategy::Hint ? "hint" : "stay");
    std::printf("stake                %d $\n", options.stake);
    std::printf("seed                 %llu\n", static_cast<unsigned long long>(options.seed));
    std::printf("threads              %d\n", options.threads);
    std::printf("hands                %lld\n", static_cast<long long>(stats.hands()));
    std::printf("seconds              %.3f\n", seconds);
    // The time is that of the whole run, so this is the speed of all tables together: 5000000
    // hands in 4 seconds give 1250000, whatever the number of threads.
    std::printf("hands/s              %.0f\n", double(stats.hands()) / seconds);
    // Results are counted in stakes, hence the factor of 100: a mean of -0.005 with a half width
    // of 0.001 prints as -0.5 % +- 0.1 %, from -0.6 to -0.4.
    const double mean = 100.0 * stats.mean();
    const double half = 100.0 * stats.halfWidth95();
    std::printf("mean result          %+.4f %% of the stake +- %.4f %% (95%% CI %+.4f .. %+.4f)\n",
                mean, half, mean - half, mean + half);
    // A hand has exactly one outcome, so it counts in just one of these five shares.
    printShare("won", stats.share(HandOutcome::Won));
    printShare("lost", stats.share(HandOutcome::Lost));
    printShare("pushed", stats.share(HandOutcome::Pushed));
    printShare("surrendered", stats.share(HandOutcome::Surrendered));
    printShare("insured", stats.share(HandOutcome::Insured));
    // These overlap with the outcomes above: a split hand is also won, lost or pushed, by the
    // money it moved.
    printShare("split", stats.splitShare());
    printShare("doubled", stats.doubledShare());
    printShare("insurance offered", stats.insuranceOfferedShare());
    // A count, not a share: hits that dealt nothing because the row was full, after which the
    // player stayed.
    std::printf("ignored hits         %lld\n", static_cast<long long>(stats.ignoredHits()));
}

// The share played so far, on the terminal only: a line that overwrites itself.
class ProgressLine
{
public:
    // Checked once, so that a redirected standard error gets no escape sequences.
    explicit ProgressLine(qint64 hands) : hands_(hands), shown_(isatty(STDERR_FILENO) == 1) {}
    // Erased when the run ends, before the report or an error is printed.
    ~ProgressLine()
    {
        // When the run throws, unwinding gets here before main's handler prints its message.
        if (shown_)
            std::fputs("\r\033[K", stderr);
    }

    // Called on the thread that waits for the tables. Tables report in blocks of up to 16384
    // hands, so the count lags a little behind the play.
    void show(qint64 played)
    {
        if (!shown_)
            return;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
        const double perSecond = double(played) / elapsed.count();
        // Until a first block is reported the speed is 0, and dividing by it would give no usable
        // time. Later, 2000000 of 5000000 hands after 4 seconds make 500000 hands/s and 6 s left.
        const double left = perSecond > 0 ? double(hands_ - played) / perSecond : 0;
        // No newline, so the next call returns to the same line; the erase sequence removes the
        // tail of a longer text.
        std::fprintf(stderr, "\r\033[K%5.1f %% of %lld hands, %.0f hands/s, %.0f s left",
                     100.0 * double(played) / double(hands_), static_cast<long long>(hands_),
                     perSecond, left);
    }

private:
    qint64 hands_;
    bool shown_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Plays the run and sets `seconds` to its time on the wall clock, from the start of the first
// table to the end of the last.
HandStats play(const Options& options, double& seconds)
{
    // The values follow the field order of RunPlan, not of Options; the threads become its tables.
    SimulationRun run(
        {options.strategy, options.stake, options.seed, options.hands, options.threads});
    ProgressLine progress(options.hands);
    const auto start = std::chrono::steady_clock::now();
    const HandStats stats = run.play([&progress](qint64 played) { progress.show(played); });
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Reached only when the run succeeds; if it throws, the caller's value stays as it was.
    seconds = elapsed.count();
    return stats;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirtavo-simulate"));
    const Options options = parseOptions(app);

    // TableFailure derives from std::exception, so it has to be caught first or the table and hand
    // would be lost.
    try {
        double seconds = 0;
        const HandStats stats = play(options, seconds);
        printReport(options, stats, seconds);
    } catch (const TableFailure& failure) {
        // Each table numbers its own hands from 1, so with several tables the hand alone would be
        // ambiguous. Tables count from 0 inside and from 1 in the message.
        if (options.threads == 1)
            std::fprintf(stderr, "mirtavo-simulate: hand %lld: %s\n",
                         static_cast<long long>(failure.hand), failure.what());
        else
            std::fprintf(stderr, "mirtavo-simulate: table %d, hand %lld: %s\n", failure.table + 1,
                         static_cast<long long>(failure.hand), failure.what());
        return 1;
    } catch (const std::exception& error) {
        // A thread that could not be started.
        std::fprintf(stderr, "mirtavo-simulate: %s\n", error.what());
        return 1;
    }
    return 0;
}
