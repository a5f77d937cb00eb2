// A million hands played at random through the table's rules, sensible moves and senseless
// ones alike. After every hand the deck and the shoe hold the 52 cards, the shoe place stays on
// the shoe, the outcome shown is the one the totals call for, and the money has moved by at most
// four stakes and by exactly what that outcome says; a hand is booked once, and nothing settles
// it again before the next one. The outcome and the money are worked out here, without the
// table's own settlement.
//
//   MIRTAVO_SOAK_HANDS=<n> tests/test_soak    n hands instead, half in each locale
//   MIRTAVO_SOAK_SEED=<n> tests/test_soak     another game; a failure prints its seed and hand,
//                                             and the same seed replays it

#include "core/number_rules.h"
#include "core/player_file.h"
#include "core/player_seats.h"
#include "doubles/fixed_random_source.h"
#include "doubles/recording_screens.h"
#include "doubles/scripted_event_pump.h"
#include "services/dialogs.h"
#include "table/rules/hidden_words.h"
#include "table/rules/table_driver.h"
#include "table/rules/table_layout.h"
#include "table/rules/table_limits.h"
#include "table/rules/table_rules.h"
#include "table/rules/table_texts.h"
#include "tests/support/scripts_followed.h"

#include <QRect>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <random>
#include <tuple>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

using namespace table_texts;

namespace {

constexpr quint64 kDefaultSeed = 20240611;
// About 10 s on one core; fewer hands under the sanitizers, which run every test again.
constexpr int kDefaultHands = kSanitized ? 100000 : 1000000;
constexpr qint32 kNewPlayerMoney = 1000;
const QString kPlayerName = QStringLiteral("Анна");

qint64 numberFromEnvironment(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// Where the run stands, for a crash: an abort on a bad index or a sanitizer's report ends the
// program before any check can say which hand it was.
volatile quint64 g_seed = 0;
volatile qint64 g_hand = 0;
struct sigaction g_previousAbort;

void appendText(char*& at, const char* text)
{
    while (*text)
        *at++ = *text++;
}

void appendNumber(char*& at, quint64 number)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    while (count > 0)
        *at++ = digits[--count];
}

void reportWhereTheRunStands()
{
    char line[96];
    char* at = line;
    appendText(at, "soak: stopped at seed ");
    appendNumber(at, g_seed);
    appendText(at, ", hand ");
    appendNumber(at, quint64(g_hand));
    appendText(at, "\n");
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, std::size_t(at - line));
}

void onAbort(int signal)
{
    reportWhereTheRunStands();
    sigaction(SIGABRT, &g_previousAbort, nullptr);
    raise(signal);
}

// The soak's own reading of where a mouse-down asks for a bet: the betting area with its outline,
// so one twip wider and taller than its width and height, as a rectangle of whole twips.
const QRect kBetAskingArea(table_layout::kBetAreaLeft, table_layout::kBetAreaTop,
                           table_layout::kBetAreaWidth + 1, table_layout::kBetAreaHeight + 1);

// The hand under way as the soak saw it start.
struct HandBook
{
    bool open = false;
    Amount stake;
    // The money when the hand began, moved on by whatever the keys did since: what Settle
    // starts from.
    qint64 money = 0;
    bool doubled = false;
    bool secondOfSplit = false;
    std::optional<double> won;
    qint32 lost = 0;
};

// A player at the table who answers every dialog and plays at random, checking the table after
// every hand. Being the table's dialogs, it knows what it answered.
class Soak : public Dialogs
{
public:
    Soak(quint64 seed, const QLocale& locale) : random_(seed), locale_(locale)
    {
        shared_.cardTable = buildCardTable();
        shared_.playerName = kPlayerName;
        newPlayer();
        pump_.setSource([this] {
            pump_.then([this] { whileWaiting(); });
            return true;
        });
        openTable();
    }

    // Plays until that many hands are booked or a check fails; the failure, or an empty text.
    QString play(qint64 hands)
    {
        while (booked_ < hands && failure_.isEmpty()) {
            g_hand = booked_ + 1;
            event();
        }
        return failure_;
    }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon,
                          const QString&) override
    {
        if (text == kFineMessage)
            ++fines_;
        if (buttons == MessageButtons::YesNo)
            return chance(50) ? MessageAnswer::Yes : MessageAnswer::No;
        return MessageAnswer::Ok;
    }

    QString prompt(const QString& text, const QString&) override
    {
        if (text == kBetPrompt)
            return lastBet_ = betAnswer();
        if (text == kAmountPrompt) {
            ++amountsAsked_;
            return lastAmount_ = amountAnswer();
        }
        if (text == kNewNamePrompt)
            return nameAnswer();
        fail(QStringLiteral("an unexpected prompt: ") + text);
        return QString();
    }

    QString openFile(const QString& title, const QString&) override
    {
        fail(QStringLiteral("an unexpected file dialog: ") + title);
        return QString();
    }

private:
    // --- Randomness -----------------------------------------------------------------------
    // Plain modulo on the engine's output, so that a seed plays the same on every library.
    int pick(int count) { return int(random_() % quint64(count)); }
    bool chance(int percent) { return pick(100) < percent; }
    int between(int low, int high) { return low + pick(high - low + 1); }

    // The shuffle draws up to 421 values; two shuffles' worth is always at hand.
    void feedShuffles()
    {
        if (shuffleValues_.pending() >= 1024)
            return;
        std::vector<float> values(1024);
        for (float& value : values)
            value = float(random_() >> 40) * (1.0f / 16777216.0f);
        shuffleValues_.add(values);
    }

    // --- What the player types into the dialogs -------------------------------------------
    QString decimals(int count)
    {
        QString digits;
        for (int i = 0; i < count; ++i)
            digits += QChar('0' + pick(10));
        return digits;
    }

    QString betAnswer()
    {
        const QString point = locale_.decimalPoint();
        const QString otherPoint =
            point == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
        const int roll = pick(100);
        if (roll < 45)
            return QString::number(between(10, 200));
        if (roll < 58)
            return QString::number(between(10, 5000));
        if (roll < 68)
            return QString::number(between(10, 999)) + point + decimals(between(1, 4));
        if (roll < 71)
            return QString::number(between(10, 999)) + point + decimals(5);
        if (roll < 74)
            return QString::number(between(10, 999)) + otherPoint + QString::number(pick(100));
        if (roll < 77)
            return QString::number(pick(10)) +
                   (chance(50) ? point + QStringLiteral("9999") : QString());
        if (roll < 80) {
            const QString big[] = {QStringLiteral("5001"), QStringLiteral("5000") + point + "0001",
                                   QStringLiteral("99999999999999999999999"),
                                   QStringLiteral("2147483648")};
            return big[pick(4)];
        }
        if (roll < 83)
            return QStringLiteral("-") + QString::number(between(0, 5000));
        if (roll < 87) {
            const QString words[] = {QStringLiteral("abc"),   QStringLiteral("десять"),
                                     QStringLiteral("1e3"),   QStringLiteral("0x10"),
                                     QStringLiteral("1 000"), QStringLiteral("1,000"),
                                     QStringLiteral("10$")};
            return words[pick(7)];
        }
        if (roll < 91)
            return QString();
        if (roll < 95)
            return (chance(50) ? QStringLiteral("  ") : QStringLiteral("+")) +
                   QString::number(between(10, 100)) + QStringLiteral(" ");
        return chance(50) ? QStringLiteral("10") : QStringLiteral("5000");
    }

    QString amountAnswer()
    {
        const QString answers[] = {QString(),
                                   QStringLiteral("1000"),
                                   QStringLiteral("50"),
                                   QStringLiteral("0"),
                                   QStringLiteral("-5"),
                                   QStringLiteral("2147483647"),
                                   QStringLiteral("2147483648"),
                                   QStringLiteral("-2147483648"),
                                   QStringLiteral("1500") + locale_.decimalPoint() + "5",
                                   QStringLiteral("99999999999999999999"),
                                   QStringLiteral("много")};
        return answers[pick(11)];
    }

    QString nameAnswer()
    {
        if (chance(70))
            return QString();
        const QString names[] = {
            kPlayerName,           QStringLiteral("Борис"), QStringLiteral("Вера"),
            QStringLiteral("a/b"), QStringLiteral(".."),    QStringLiteral("x\ty")};
        return names[pick(6)];
    }

    QChar keyAnswer()
    {
        static const QString kept = kSmallChipsWord + kHeapsOfChipsWord + kPickYourAmountWord +
                                    kSwapIdentityWord + kPeekAtDealerWord + kPeekUpcomingWord;
        static const QString others = QStringLiteral("BJQXZbjqxz0179 .,-+\r\b\x1bЖжяЁ");
        const int roll = pick(100);
        if (roll < 60) {
            const QChar letter = kept[pick(int(kept.size()))];
            return chance(50) ? letter : letter.toLower();
        }
        return others[pick(int(others.size()))];
    }

    // --- The table and the player's file -----------------------------------------------
    void newPlayer()
    {
        writePlayerFile(folder_.path(), shared_.playerName, kNewPlayerMoney, 0.0, 0);
        shared_.playerMoney = kNewPlayerMoney;
        shared_.gamesWon = 0.0;
        shared_.gamesLost = 0;
    }

    // As the start screen does: the player's file read, or a new player where it is gone.
    void openTable()
    {
        if (QFile::exists(playerFilePath(folder_.path(), shared_.playerName)))
            readPlayerFile(playerFilePath(folder_.path(), shared_.playerName), shared_);
        else
            newPlayer();
        rules_ = std::make_unique<TableRules>(TableServices{
            shared_, *this, pump_, screens_, shuffleValues_, seats_, folder_.path(), locale_});
        // The soak ticks the timers itself; the driver only lets them tick as a wait ends, as
        // they do at the window.
        driver_ = std::make_unique<TableDriver>(*rules_, TableDriver::Timers::TickWhenTold);
        feedShuffles();
        rules_->load();
        screensSeen_ = screens_.log().size();
        cutSeen_ = false;
    }

    bool tableClosed() const
    {
        const auto& log = screens_.log();
        return std::any_of(log.begin() + qsizetype(screensSeen_), log.end(),
                           [](const RecordingScreens::Record& r) {
                               return r.call == RecordingScreens::Call::Close &&
                                      r.screen == Screen::Table;
                           });
    }

    // The table was left: what stays of the player is in the file, or the file is gone when
    // the money is.
    void afterLeaving()
    {
        const QString path = playerFilePath(folder_.path(), shared_.playerName);
        if (shared_.playerMoney <= 0) {
            expect(!QFile::exists(path), "the file of a player without money stayed");
        } else {
            SharedState saved;
            readPlayerFile(path, saved);
            expect(saved.playerMoney == shared_.playerMoney && saved.gamesLost == shared_.gamesLost,
                   "the table was left without saving the player");
        }
        openTable();
    }

    // --- Events ---------------------------------------------------------------------------
    bool handUnderWay() const { return rules_->phase() != HandPhase::BetweenHands; }

    void event()
    {
        feedShuffles();
        if (!handUnderWay()) {
            keepMoneyComing();
            const int roll = pick(100);
            if (roll < 72)
                mouseDown(between(table_layout::kBetAreaLeft,
                                  table_layout::kBetAreaLeft + table_layout::kBetAreaWidth),
                          between(table_layout::kBetAreaTop,
                                  table_layout::kBetAreaTop + table_layout::kBetAreaHeight));
            else
                anyEvent();
        } else if (chance(70)) {
            playerAction();
        } else {
            anyEvent();
        }
        if (rules_->waitingBetweenSplitHands() && hand_.open && !hand_.secondOfSplit)
            bookHand(false);
        if (hand_.open && !handUnderWay())
            bookHand(true);
        if (failure_.isEmpty() && tableClosed())
            afterLeaving();
    }

    // Most of the time the money is topped up before it runs out; now and then it runs out and
    // the table sends the player away.
    void keepMoneyComing()
    {
        if (shared_.playerMoney >= 100 || chance(10))
            return;
        if (chance(50))
            typeWord(kSmallChipsWord);
        else
            shared_.playerMoney = kNewPlayerMoney;
    }

    void playerAction()
    {
        const int roll = pick(100);
        const TableButton button = roll < 32   ? TableButton::Hit
                                   : roll < 64 ? TableButton::Stay
                                   : roll < 76 ? TableButton::Double
                                   : roll < 88 ? TableButton::Split
                                   : roll < 98 ? TableButton::Surrender
                                               : TableButton::Leave;
        click(button);
    }

    void anyEvent()
    {
        const int roll = pick(100);
        if (roll < 20) {
            // The leave button only seldom: every visit ends in writing the player's file.
            click(chance(2) ? TableButton::Leave : TableButton(pick(kTableButtonCount - 1)));
        } else if (roll < 40) {
            key(keyAnswer());
        } else if (roll < 47) {
            const QString words[] = {kSmallChipsWord,   kHeapsOfChipsWord, kPickYourAmountWord,
                                     kSwapIdentityWord, kPeekAtDealerWord, kPeekUpcomingWord};
            typeWord(chance(50) ? words[pick(6)] : words[pick(6)].toLower());
        } else if (roll < 67) {
            tick();
        } else if (roll < 87) {
            mouseDown(between(-100, table_layout::kClientWidth + 100),
                      between(-100, table_layout::kClientHeight + 100));
        } else {
            cut(pick(table_layout::kStripCount + 1));
        }
    }

    // Each time a draw waits for the cut, one event; the cut comes soon.
    void whileWaiting()
    {
        feedShuffles();
        if (!failure_.isEmpty()) {
            // Play is unwound as fast as it goes.
            rules_->clickStrip(1);
            return;
        }
        if (chance(50))
            cut(pick(table_layout::kStripCount + 1));
        else
            anyEvent();
    }

    // What settling a hand changes: the money and the won and lost counts.
    auto standing() const
    {
        return std::make_tuple(shared_.playerMoney, shared_.gamesWon, shared_.gamesLost);
    }

    // Between hands nothing but a key or a stake moves the money or the counts: a hand that has
    // been booked is never settled again.
    template <typename Event> void nothingSettlesAtRest(Event event)
    {
        const bool atRest = !hand_.open && !handUnderWay();
        const auto before = standing();
        event();
        if (atRest && !hand_.open)
            expect(standing() == before, "a hand was settled again after it ended");
    }

    void tick()
    {
        nothingSettlesAtRest([this] { tickOneTimer(); });
    }

    void tickOneTimer()
    {
        switch (pick(6)) {
        case 0:
            rules_->tickMoneyTimer();
            break;
        case 1:
            rules_->tickButtonsTimer();
            break;
        case 2:
            rules_->tickTypingTimer();
            break;
        case 3:
            rules_->pollTimers();
            break;
        default:
            rules_->tickBustTimer();
            break;
        }
    }

    void cut(int strip)
    {
        if (rules_->controls().stripsVisible)
            cutSeen_ = true;
        nothingSettlesAtRest([&] { rules_->clickStrip(strip); });
    }

    void click(TableButton button)
    {
        const bool acts = rules_->controls().button(button).enabled &&
                          (button == TableButton::Leave || !rules_->waitingForCut());
        if (acts && button == TableButton::Double)
            hand_.doubled = true;
        nothingSettlesAtRest([&] { rules_->clickButton(button); });
    }

    void typeWord(const QString& word)
    {
        for (const QChar letter : word)
            key(letter);
    }

    // A key: the words add money, or set it to what the player names; nothing else moves it.
    void key(QChar key)
    {
        const TableHiddenCommands& hidden = rules_->hiddenCommands();
        const qint32 before = shared_.playerMoney;
        const QString typedBefore = hidden.typedKeys();
        const int asked = amountsAsked_;
        const QString nameBefore = shared_.playerName;
        const std::optional<double> wonBefore = shared_.gamesWon;
        const qint32 lostBefore = shared_.gamesLost;

        rules_->keyPress(key);

        expect(hidden.typedKeys().size() <= kLongestHiddenWord,
               "more letters kept than a word has");
        const QChar upper = key.toUpper();
        const QString typed = isKeptLetter(upper) ? typedBefore + upper : QString();
        qint64 expected = before;
        if (typed == kSmallChipsWord)
            expected = saturateToInt32(qint64(before) + 2000);
        else if (typed == kHeapsOfChipsWord)
            expected = saturateToInt32(qint64(before) + 10000);
        expect((typed == kPickYourAmountWord) == (amountsAsked_ != asked),
               "the amount was asked for without its word, or not asked for");
        if (amountsAsked_ != asked) {
            const std::optional<Amount> named = parseAmount(lastAmount_, locale_);
            if (named && named->toWhole() == saturateToInt32(named->toWhole()))
                expected = named->toWhole();
        }
        expect(shared_.playerMoney == expected, "a key moved the money wrongly");
        if (hand_.open)
            hand_.money += qint64(shared_.playerMoney) - before;
        if (typed == kSwapIdentityWord) {
            // A new name starts its counts afresh, the same name too.
            hand_.won = shared_.gamesWon;
            hand_.lost = shared_.gamesLost;
        } else {
            expect(shared_.playerName == nameBefore && shared_.gamesWon == wonBefore &&
                       shared_.gamesLost == lostBefore,
                   "a key renamed the player or changed the counts");
        }
    }

    void mouseDown(int x, int y)
    {
        const bool placesBet = kBetAskingArea.contains(x, y) && !handUnderWay();
        if (!placesBet) {
            nothingSettlesAtRest([&] { rules_->mouseDown(x, y); });
            return;
        }
        expect(!hand_.open, "a bet was asked for during a hand");
        const qint32 before = shared_.playerMoney;
        const int finesBefore = fines_;
        hand_ = HandBook();
        hand_.open = true;
        hand_.money = before;
        hand_.won = shared_.gamesWon;
        hand_.lost = shared_.gamesLost;

        rules_->mouseDown(x, y);

        const std::optional<Amount> stake = parseAmount(lastBet_, locale_);
        const bool good = stake && *stake >= Amount::fromWhole(kMinimumStake) &&
                          *stake <= Amount::fromWhole(kMaximumStake) &&
                          *stake <= Amount::fromWhole(before);
        if (good) {
            expect(fines_ == finesBefore, "a good stake was fined");
            expect(rules_->stake() == *stake, "the hand is not played for the stake given");
            expect(rules_->stakeCaption() == amountText(*stake, locale_) + kDollarSuffix,
                   "the stake label shows another stake");
            hand_.stake = *stake;
            return;
        }
        hand_.open = false;
        expect(fines_ == finesBefore + 1, "a refused stake was not fined once");
        expect(shared_.playerMoney == saturateToInt32(before - kFineDollars),
               "the fine is not 10 $");
        expect(rules_->stake().isZero(), "a refused stake was kept");
        expect(shared_.playerMoney > 0 || tableClosed(), "the table kept a player without money");
        checkShoe();
    }

    // --- Checks ---------------------------------------------------------------------------
    void fail(const QString& what)
    {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("seed %1, hand %2: %3").arg(g_seed).arg(g_hand).arg(what);
    }

    void expect(bool holds, const char* what)
    {
        if (!holds)
            fail(QString::fromUtf8(what));
    }

    void checkShoe()
    {
        const Shoe& shoe = rules_->shoe();
        expect(holdsEveryCardOnce(shoe.deck()), "the deck no longer holds the 52 cards");
        expect(!cutSeen_ || holdsEveryCardOnce(shoe.shoe()),
               "the shoe no longer holds the 52 cards");
        expect(shoe.shoePos() >= 1 && shoe.shoePos() <= kLastShoePos, "the shoe place left 1..52");
    }

    // The money the outcome shown calls for, from the money before the hand's settlement.
    qint64 moneyAfterOutcome(const QString& outcome) const
    {
        const TableRound& state = rules_->round();
        const qint64 before = hand_.money;
        if (outcome == kSurrendered)
            return saturateToInt32(before - hand_.stake.toWholeDividedBy(2));
        Amount bet = hand_.doubled ? hand_.stake.scaled(2, 1) : hand_.stake;
        if (state.player().count() == 2 && state.player().total() == 21)
            bet = bet.scaled(3, 2);
        const qint32 charged = state.hand().insured && state.dealer().total() != 21
                                   ? saturateToInt32(before - bet.toWhole() / 2)
                                   : qint32(before);
        if (outcome == kWin)
            return saturateToInt32((Amount::fromWhole(charged) + bet).toWhole());
        if (outcome == kLoss)
            return saturateToInt32((Amount::fromWhole(charged) - bet).toWhole());
        return charged;
    }

    // The outcome the totals call for, as the table should show it, put another way than the
    // table's settlement puts it: a player's bust loses, then a dealer's bust wins, then the
    // higher hand wins, a natural counting half a point above any other 21.
    QString outcomeOfTotals() const
    {
        const TableRound& state = rules_->round();
        const auto halfPoints = [](int total, int cards) {
            return 2 * total + (cards == 2 && total == 21 ? 1 : 0);
        };
        const int player = halfPoints(state.player().total(), state.player().count());
        const int dealer = halfPoints(state.dealer().total(), state.dealer().count());
        const bool playerBust = state.player().total() > 21 && state.player().count() > 2;
        if (!playerBust && (state.dealer().total() > 21 || player > dealer))
            return kWin;
        if (!playerBust && player == dealer)
            return kPush;
        return state.hand().insured && state.dealer().total() == 21 ? kInsured : kLoss;
    }

    // A hand has ended: at the table's rest, or in the pause before a split's second hand.
    void bookHand(bool last)
    {
        const TableRound& state = rules_->round();
        const QString outcome = rules_->controls().outcomeLabel;
        if (outcome != kSurrendered)
            expect(outcome == outcomeOfTotals(), "the outcome shown is not what the totals say");
        const qint64 moved = qAbs(qint64(shared_.playerMoney) - hand_.money);
        expect(Amount::fromWhole(moved) <= hand_.stake.scaled(4, 1),
               "the money moved by more than four stakes");
        expect(shared_.playerMoney == moneyAfterOutcome(outcome),
               "the money did not move as the outcome says");
        const double counted = wonCount(shared_.gamesWon) - wonCount(hand_.won) +
                               double(shared_.gamesLost) - double(hand_.lost);
        expect(counted <= 1, "a hand was settled twice");
        const bool won = outcome == kWin, lost = outcome == kLoss;
        expect(wonCount(shared_.gamesWon) == wonCount(hand_.won) + (won ? 1 : 0) &&
                   shared_.gamesLost == saturateToInt32(qint64(hand_.lost) + (lost ? 1 : 0)),
               "the won and lost counts did not follow the outcome");
        expect(state.hand().doubled == hand_.doubled, "the table's double is not the player's");
        checkShoe();
        ++booked_;

        if (last) {
            hand_.open = false;
            expect(shared_.playerMoney > 0 || tableClosed(),
                   "the table kept a player without money");
            return;
        }
        // The second hand of the split is played for the whole first stake.
        const Amount stake = hand_.stake;
        hand_ = HandBook();
        hand_.open = true;
        hand_.stake = stake;
        hand_.money = shared_.playerMoney;
        hand_.won = shared_.gamesWon;
        hand_.lost = shared_.gamesLost;
        hand_.secondOfSplit = true;
        expect(rules_->stake() == stake,
               "the second hand of the split is played for another stake");
    }

    std::mt19937_64 random_;
    QLocale locale_;
    QTemporaryDir folder_;
    SharedState shared_;
    ScriptedEventPump pump_;
    RecordingScreens screens_;
    FixedRandomSource shuffleValues_;
    PlayerSeats seats_{folder_.path()};
    std::unique_ptr<TableRules> rules_;
    std::unique_ptr<TableDriver> driver_;
    std::size_t screensSeen_ = 0;
    bool cutSeen_ = false;

    HandBook hand_;
    qint64 booked_ = 0;
    QString failure_;
    QString lastBet_;
    QString lastAmount_;
    int amountsAsked_ = 0;
    int fines_ = 0;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void initTestCase();
    void randomPlayKeepsTheTableSound_data();
    void randomPlayKeepsTheTableSound();
};

void TestSoak::initTestCase()
{
    struct sigaction report = {};
    report.sa_handler = onAbort;
    sigaction(SIGABRT, &report, &g_previousAbort);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(reportWhereTheRunStands);
#endif
}

void TestSoak::randomPlayKeepsTheTableSound_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestSoak::randomPlayKeepsTheTableSound()
{
    // Any run of legal and illegal moves leaves the shoe whole and books each hand exactly.
    QFETCH(QLocale, locale);
    const qint64 hands = (numberFromEnvironment("MIRTAVO_SOAK_HANDS", kDefaultHands) + 1) / 2;
    g_seed = quint64(numberFromEnvironment("MIRTAVO_SOAK_SEED", qint64(kDefaultSeed)));
    qInfo("soak: seed %llu, %lld hands", static_cast<unsigned long long>(g_seed),
          static_cast<long long>(hands));
    Soak soak(g_seed, locale);
    const QString failure = soak.play(hands);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestSoak)
#include "test_soak.moc"
