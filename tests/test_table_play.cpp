// A hand at the table from the bet to the settlement, driven through the rules with scripted
// dialogs, a stacked deck and scripted cuts.

#include "core/player_file.h"
#include "core/player_seats.h"
#include "doubles/shoe_walk.h"
#include "doubles/table_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scripts_followed.h"

#include <QFile>
#include <QtTest>
#include <limits>

namespace {

using B = TableButton;

constexpr CardCode kAceH = card(14, 1), kAceS = card(14, 2), kAceC = card(14, 3),
                   kAceD = card(14, 4);

const QString kFineText = QStringLiteral("Не мухлюйте!!!\r\nШтраф 10 $");

constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;

// One hand: the cards in the order they are dealt (player, player, dealer, dealer, then the
// player's and the dealer's draws), the stake, answers to questions, the actions and the money
// the hand starts with.
struct HandScript
{
    std::vector<CardCode> cards;
    QString stake;
    QStringList answers; // e.g. the insurance question
    QStringList actions; // "hit", "stay", "double", "surrender"
    qint32 money = 1000;
};

} // namespace

Q_DECLARE_METATYPE(HandScript)

namespace {

// The hand played as at the window: the timers follow every event, so a bust is settled by the
// bust check that follows the hit.
void play(TableFixture& table, const HandScript& hand)
{
    table.letTimersFollowEachEvent();
    table.cut();
    table.bet(hand.stake, hand.answers);
    for (const QString& action : hand.actions) {
        if (action == QLatin1String("hit"))
            table.click(B::Hit);
        else if (action == QLatin1String("stay"))
            table.click(B::Stay);
        else if (action == QLatin1String("double"))
            table.click(B::Double);
        else if (action == QLatin1String("surrender"))
            table.click(B::Surrender);
    }
}

// A table loaded with exactly these values for its first shuffle, in the card table's order.
struct TableShuffledBy
{
    explicit TableShuffledBy(std::vector<float> values) : random(std::move(values))
    {
        shared.cardTable = buildCardTable();
        rules.load();
    }

    SharedState shared;
    ScriptedDialogs dialogs;
    ScriptedEventPump pump;
    RecordingScreens screens;
    FixedRandomSource random;
    PlayerSeats seats{QString()};
    TableRules rules{
        TableServices{shared, dialogs, pump, screens, random, seats, QString(), QLocale::c()}};
};

} // namespace

class TestTablePlay : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    void openingTableWaitsForTheCut();
    void everyStripCutsAlike_data();
    void everyStripCutsAlike();
    void shuffleSwapsTenToTwoHundredTenTimes();
    void shuffleRoundsTiesToEven_data();
    void shuffleRoundsTiesToEven();
    void shuffleOfFixedValuesGivesOneOrder();
    void betIsCheckedAgainstLimitsAndMoney_data();
    void betIsCheckedAgainstLimitsAndMoney();
    void bettingAreaIncludesItsEdges_data();
    void bettingAreaIncludesItsEdges();
    void dealGivesPlayerPlayerDealerDealer();
    void betBeforeTheFirstCutDealsAfterIt();
    void handsSettleAsTheTableSays_data();
    void handsSettleAsTheTableSays();
    void doubleIsOfferedOnlyOnTwoCards();
    void doubleLossBelowZeroLeavesTableAndDeletesFile();
    void fineThatEmptiesMoneyLeavesTable();
    void leaveButtonFollowsTheStakeAtOnce();
    void leavingWritesOrDeletesThePlayerFile_data();
    void leavingWritesOrDeletesThePlayerFile();
    void failedSaveAsksWhetherToLeave_data();
    void failedSaveAsksWhetherToLeave();
    void shoeNeverDealsItsLastCard();
    void doubleBustWaitingForCutSettlesOnce();
    void eightCardsCannotHitAgain();
    void ninthDealerCardLiesOverTheLastSlot();
    void winSaturatesAtLargestMoney();
};

void TestTablePlay::openingTableWaitsForTheCut()
{
    // Right after opening: no stake, actions off, leave on, name shown, strips shown.
    TableFixture table;
    QVERIFY(table.rules().stakeCaption().isEmpty());
    for (B button : {B::Hit, B::Stay, B::Double, B::Split, B::Surrender})
        QVERIFY(!table.enabled(button));
    QVERIFY(table.enabled(B::Leave));
    QCOMPARE(table.controls().nameLabel, QStringLiteral("Анна"));
    QVERIFY(table.controls().stripsVisible);
    QCOMPARE(table.random.seeds(), 1);
    table.rules().tickMoneyTimer();
    QCOMPARE(table.rules().moneyCaption(), QStringLiteral("1000 $"));
    table.shared.playerMoney = -40;
    table.rules().tickMoneyTimer();
    QCOMPARE(table.rules().moneyCaption(), QStringLiteral("-40 $"));
}

void TestTablePlay::everyStripCutsAlike_data()
{
    QTest::addColumn<int>("strip");
    QTest::newRow("first") << 1;
    QTest::newRow("middle") << 26;
    QTest::newRow("last") << 52;
}

void TestTablePlay::everyStripCutsAlike()
{
    // Whichever strip is clicked, the shoe becomes the shuffled deck from its first card.
    QFETCH(int, strip);
    TableFixture table({card(5, 2), card(9, 3)});
    table.rules().clickStrip(strip);
    QVERIFY(!table.controls().stripsVisible);
    QCOMPARE(table.shoe().shoePos(), 1);
    for (int i = 1; i <= kCardCount; ++i)
        QCOMPARE(table.shoe().shoe()[i], qint16(table.shoe().deck()[i]));
    QCOMPARE(table.shoe().shoe()[1], qint16(card(5, 2)));
}

void TestTablePlay::shuffleSwapsTenToTwoHundredTenTimes()
{
    // All zeros: ten swaps of the first card with itself; just below 1: 210 swaps.
    TableShuffledBy low(std::vector<float>(1 + 2 * 10, 0.0f));
    QCOMPARE(low.random.pending(), std::size_t(0));
    QVERIFY(low.rules.shoe().deck() == low.shared.cardTable);

    const float almostOne = std::nextafter(1.0f, 0.0f);
    TableShuffledBy many(std::vector<float>(1 + 2 * 210 + 1, almostOne));
    QCOMPARE(many.random.pending(), std::size_t(1));
}

void TestTablePlay::shuffleRoundsTiesToEven_data()
{
    // Each value makes an exact tie in float arithmetic: 200 * r + 10 for the number of swaps,
    // 51 * r + 1 for a place in the deck.
    QTest::addColumn<float>("swapsValue");
    QTest::addColumn<int>("swaps");
    QTest::addColumn<float>("placeValue");
    QTest::addColumn<int>("place");

    QTest::newRow("10.5 swaps make 10") << 0.0025f << 10 << 0.0f << 1;
    QTest::newRow("11.5 swaps make 12") << 0.0075f << 12 << 0.0f << 1;
    QTest::newRow("110.5 swaps make 110") << 0.5025f << 110 << 0.0f << 1;
    QTest::newRow("place 1.5 is 2") << 0.0f << 10 << 0.5f / 51.0f << 2;
    QTest::newRow("place 2.5 is 2") << 0.0f << 10 << 1.5f / 51.0f << 2;
    QTest::newRow("place 26.5 is 26") << 0.0f << 10 << 0.5f << 26;
    QTest::newRow("place 27.5 is 28") << 0.0f << 10 << 26.5f / 51.0f << 28;
    QTest::newRow("place 51.5 is 52") << 0.0f << 10 << 50.5f / 51.0f << 52;
}

void TestTablePlay::shuffleRoundsTiesToEven()
{
    QFETCH(float, swapsValue);
    QFETCH(int, swaps);
    QFETCH(float, placeValue);
    QFETCH(int, place);
    // The first swap exchanges place 1 with the tied place, every other one place 1 with
    // itself; one swap's values more than needed are left over.
    std::vector<float> values{swapsValue, placeValue};
    values.resize(1 + 2 * (swaps + 1), 0.0f);
    TableShuffledBy table(values);

    QCOMPARE(table.random.pending(), std::size_t(2));
    QCOMPARE(table.rules.shoe().deck()[place], table.shared.cardTable[1]);
    QCOMPARE(table.rules.shoe().deck()[1], table.shared.cardTable[place]);
}

void TestTablePlay::shuffleOfFixedValuesGivesOneOrder()
{
    // The whole shuffle against one order, worked out apart from this code by
    // tests/golden_shuffle.py, which does the shuffle's float arithmetic step by step: 0.25 asks
    // for 60 swaps, and the 120 places come from j / 1009 with j = 389 k mod 1009 for k = 0 to
    // 119, which reach both ends of the deck. A change to the number of swaps, to the order the
    // values are drawn in or to their rounding moves cards. 92 is the nine of spades.
    std::vector<float> values{0.25f};
    for (int k = 0; k < 120; ++k)
        values.push_back(float(k * 389 % 1009) / 1009.0f);
    TableShuffledBy table(values);

    QCOMPARE(table.random.pending(), std::size_t(0));
    const QList<int> golden = {
        92, 41,  112, 32,  71,  141, 114, 101, 111, 121, 54,  73,  31,  //
        61, 103, 113, 33,  24,  143, 63,  102, 44,  22,  132, 142, 23,  //
        91, 43,  62,  21,  134, 144, 64,  93,  51,  94,  133, 81,  53,  //
        34, 104, 83,  122, 74,  84,  52,  42,  123, 124, 72,  82,  131, //
    };
    const CardTableArray& deck = table.rules.shoe().deck();
    QCOMPARE(QList<int>(deck.begin(), deck.end()), golden);
}

void TestTablePlay::betIsCheckedAgainstLimitsAndMoney_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("money");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stakeShown"); // empty when fined

    const QString ru = QStringLiteral("ru_RU");
    QTest::newRow("9 is fined") << ru << 1000 << "9"
                                << "";
    QTest::newRow("10 is taken") << ru << 1000 << "10"
                                 << "10 $";
    QTest::newRow("5000 is taken") << ru << 6000 << "5000"
                                   << "5000 $";
    QTest::newRow("5001 is fined") << ru << 6000 << "5001"
                                   << "";
    QTest::newRow("all the money") << ru << 700 << "700"
                                   << "700 $";
    QTest::newRow("one more than the money") << ru << 700 << "701"
                                             << "";
    QTest::newRow("cancel") << ru << 1000 << "cancel"
                            << "";
    QTest::newRow("letters") << ru << 1000 << "сто"
                             << "";
    QTest::newRow("negative") << ru << 1000 << "-20"
                              << "";
    QTest::newRow("comma fraction") << ru << 1000 << "15,5"
                                    << "15,5 $";
    QTest::newRow("period in a comma locale") << ru << 1000 << "15.5"
                                              << "";
    QTest::newRow("period fraction") << "en_US" << 1000 << "15.25"
                                     << "15.25 $";
    QTest::newRow("five decimals") << ru << 1000 << "15,00001"
                                   << "";
}

void TestTablePlay::betIsCheckedAgainstLimitsAndMoney()
{
    // A stake of 10 to 5000 and at most the money is dealt; anything else costs 10.
    QFETCH(QString, locale);
    QFETCH(int, money);
    QFETCH(QString, answer);
    QFETCH(QString, stakeShown);
    TableFixture table({card(10, 1), card(9, 1), card(10, 2), card(8, 2)}, money, QLocale(locale));
    table.cut();
    table.bet(answer, stakeShown.isEmpty() ? QStringList{"ok"} : QStringList{});
    const auto& log = table.dialogs.log();
    QCOMPARE(log.front().text, QStringLiteral("Введите ставку"));
    QCOMPARE(log.front().title, QStringLiteral("Началось!!!"));
    if (stakeShown.isEmpty()) {
        QCOMPARE(log.size(), std::size_t(2));
        QCOMPARE(log.back().text, kFineText);
        QCOMPARE(log.back().title, QStringLiteral("Mirtavo"));
        QCOMPARE(log.back().icon, MessageIcon::None);
        QCOMPARE(table.shared.playerMoney, money - 10);
        QVERIFY(table.rules().stake().isZero());
        QCOMPARE(table.round().player().count(), 0);
        QVERIFY(!table.enabled(B::Hit));
    } else {
        QCOMPARE(log.size(), std::size_t(1));
        QCOMPARE(table.rules().stakeCaption(), stakeShown);
        QCOMPARE(table.shared.playerMoney, money);
        QCOMPARE(table.round().player().count(), 2);
    }
}

void TestTablePlay::bettingAreaIncludesItsEdges_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("asks");
    QTest::newRow("left of the area") << 4319 << 3000 << false;
    QTest::newRow("left edge") << 4320 << 3000 << true;
    QTest::newRow("right edge") << 5895 << 3000 << true;
    QTest::newRow("right of the area") << 5896 << 3000 << false;
    QTest::newRow("top edge") << 5000 << 2400 << true;
    QTest::newRow("above") << 5000 << 2399 << false;
    QTest::newRow("bottom edge") << 5000 << 4575 << true;
    QTest::newRow("below") << 5000 << 4576 << false;
}

void TestTablePlay::bettingAreaIncludesItsEdges()
{
    // The outline counts as inside; every mouse-down sets tablePressed, wherever
    // it falls.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, asks);
    TableFixture table;
    if (asks) {
        table.dialogs.expectPrompt(QStringLiteral("Введите ставку"), QStringLiteral("cancel"));
        table.dialogs.expectMessage(kFineText);
    }
    table.rules().mouseDown(x, y);
    QVERIFY(table.split().tablePressed());
    QCOMPARE(table.dialogs.log().empty(), !asks);
}

void TestTablePlay::dealGivesPlayerPlayerDealerDealer()
{
    // The deal's order, the covered hole card, the stake label and the buttons after it.
    TableFixture table({card(10, 1), card(10, 2), card(7, 1), card(9, 2)});
    table.cut();
    table.bet(QStringLiteral("100"));
    const TableRound& s = table.round();
    QCOMPARE(s.player().card(1), card(10, 1));
    QCOMPARE(s.player().card(2), card(10, 2));
    QCOMPARE(s.dealer().card(1), card(7, 1));
    QCOMPARE(s.dealer().card(2), card(9, 2));
    QCOMPARE(table.controls().dealerSlots[2], card(9, 2));
    QCOMPARE(s.player().total(), 20);
    QCOMPARE(s.dealer().total(), 16);
    QCOMPARE(table.shoe().shoePos(), 5);
    QVERIFY(table.controls().holeCovered);
    QCOMPARE(table.rules().stakeCaption(), QStringLiteral("100 $"));
    QVERIFY(table.controls().outcomeLabel.isEmpty());
    QVERIFY(table.controls().bustTimerEnabled);
    QVERIFY(table.enabled(B::Hit));
    QVERIFY(table.enabled(B::Stay));
    QVERIFY(table.enabled(B::Surrender));
    QVERIFY(table.enabled(B::Split)); // two tens of the same rank
    QVERIFY(!table.enabled(B::Leave));
    // Double comes with the next tick of the 10 ms timer.
    QVERIFY(!table.enabled(B::Double));
    table.rules().tickButtonsTimer();
    QVERIFY(table.enabled(B::Double));
}

void TestTablePlay::betBeforeTheFirstCutDealsAfterIt()
{
    // A bet placed before the cut waits in the first draw until a strip is clicked.
    TableFixture table({card(10, 1), card(11, 2), card(7, 1), card(9, 2)});
    bool cutDone = false;
    table.pump.then([&] {
        QCOMPARE(table.round().player().count(), 0);
        table.rules().clickStrip(40);
        cutDone = true;
    });
    table.bet(QStringLiteral("50"));
    QVERIFY(cutDone);
    QCOMPARE(table.round().player().cards()[1], card(10, 1));
    QVERIFY(!table.enabled(B::Split)); // a ten and a jack are no pair
}

void TestTablePlay::handsSettleAsTheTableSays_data()
{
    QTest::addColumn<HandScript>("hand");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("moneyChange");
    QTest::addColumn<int>("wonChange");
    QTest::addColumn<int>("lostChange");

    const CardCode king = card(13, 2), queen = card(12, 3), jack = card(11, 4), ten = card(10, 1);
    QTest::newRow("natural against a two-card 18 pays 3:2")
        << HandScript{{kAceH, king, ten, card(8, 1)}, "100", {}, {"stay"}} << "Победа" << 150 << 1
        << 0;
    QTest::newRow("natural on 15: 22.5 rounds to 22")
        << HandScript{{kAceH, king, ten, card(8, 1)}, "15", {}, {"stay"}} << "Победа" << 22 << 1
        << 0;
    QTest::newRow("natural on 25: 37.5 rounds to 38")
        << HandScript{{kAceH, king, ten, card(8, 1)}, "25", {}, {"stay"}} << "Победа" << 38 << 1
        << 0;
    // Odd money: the sum is rounded, not the stake alone, so 1001 + 22.5 makes 1024.
    QTest::newRow("natural on 15 with 1001: 1023.5 rounds to 1024")
        << HandScript{{kAceH, king, ten, card(8, 1)}, "15", {}, {"stay"}, 1001} << "Победа" << 23
        << 1 << 0;
    QTest::newRow("loss of 15,5 with 1003: 987.5 rounds to 988")
        << HandScript{{ten, card(7, 1), king, card(8, 1)}, "15,5", {}, {"stay"}, 1003}
        << "Поражение" << -15 << 0 << 1;
    QTest::newRow("natural against a natural pushes")
        << HandScript{{kAceH, king, kAceS, queen}, "100", {"no"}, {"stay"}} << "Ничья" << 0 << 0
        << 0;
    QTest::newRow("three-card 21 loses to a natural")
        << HandScript{{card(5, 1), card(6, 1), king, kAceS, ten}, "100", {}, {"hit", "stay"}}
        << "Поражение" << -100 << 0 << 1;
    QTest::newRow("three-card 21 against three-card 21 pushes")
        << HandScript{{card(5, 1), card(6, 1), card(9, 1), card(7, 2), ten, card(5, 3)},
                      "100",
                      {},
                      {"hit", "stay"}}
        << "Ничья" << 0 << 0 << 0;
    QTest::newRow("equal 20 pushes")
        << HandScript{{ten, king, queen, jack}, "100", {}, {"stay"}} << "Ничья" << 0 << 0 << 0;
    QTest::newRow("dealer bust against 12")
        << HandScript{{ten, card(2, 1), queen, card(6, 1), jack}, "100", {}, {"stay"}} << "Победа"
        << 100 << 1 << 0;
    QTest::newRow("dealer at 17 with a soft ace stands")
        << HandScript{{ten, card(8, 1), kAceS, card(6, 1)}, "100", {"no"}, {"stay"}} << "Победа"
        << 100 << 1 << 0;
    QTest::newRow("bust loses at once, even though the dealer would bust")
        << HandScript{{ten, card(3, 1), queen, card(6, 1), king, jack}, "100", {}, {"hit"}}
        << "Поражение" << -100 << 0 << 1;
    QTest::newRow("doubled bust loses twice the stake against a bust dealer")
        << HandScript{{ten, card(2, 1), queen, card(6, 1), king, jack}, "100", {}, {"double"}}
        << "Поражение" << -200 << 0 << 1;
    QTest::newRow("insured, dealer 19, player 20: minus 7 for insurance, plus 15")
        << HandScript{{ten, king, kAceS, card(8, 2)}, "15", {"yes"}, {"stay"}} << "Победа" << 8 << 1
        << 0;
    // The insurance is half the stake the hand is settled for: 75 on a natural's 150.
    QTest::newRow("insured natural against 17: minus 75 for insurance, plus 150")
        << HandScript{{kAceH, king, kAceS, card(6, 1)}, "100", {"yes"}, {"stay"}} << "Победа" << 75
        << 1 << 0;
    QTest::newRow("insured double against 17: minus 100 for insurance, plus 200")
        << HandScript{{ten, card(2, 1), kAceS, card(6, 1), card(9, 1)}, "100", {"yes"}, {"double"}}
        << "Победа" << 100 << 1 << 0;
    QTest::newRow("insured, dealer natural, player 19: insurance pays the loss")
        << HandScript{{ten, card(9, 1), kAceS, king}, "100", {"yes"}, {"stay"}} << "Страховался"
        << 0 << 0 << 0;
    QTest::newRow("insured, both three-card 21: push without charge")
        << HandScript{{ten, card(6, 1), kAceS, card(5, 2), card(5, 3), card(5, 4)},
                      "100",
                      {"yes"},
                      {"hit", "stay"}}
        << "Ничья" << 0 << 0 << 0;
    QTest::newRow("insured against a natural, player busts")
        << HandScript{{ten, card(6, 1), kAceS, king, queen}, "100", {"yes"}, {"hit"}}
        << "Страховался" << 0 << 0 << 0;
    QTest::newRow("insurance dropped when the covered card is an ace")
        << HandScript{{ten, king, kAceS, kAceC, card(7, 1)}, "100", {"yes"}, {"stay"}} << "Победа"
        << 100 << 1 << 0;
    QTest::newRow("surrender on 15 costs 8")
        << HandScript{{ten, card(6, 1), king, card(7, 1)}, "15", {}, {"surrender"}} << "Сдался"
        << -8 << 0 << 0;
    QTest::newRow("surrender on 25 costs 12")
        << HandScript{{ten, card(6, 1), king, card(7, 1)}, "25", {}, {"surrender"}} << "Сдался"
        << -12 << 0 << 0;
    QTest::newRow("surrender on 10 costs 5")
        << HandScript{{ten, card(6, 1), king, card(7, 1)}, "10", {}, {"surrender"}} << "Сдался"
        << -5 << 0 << 0;
    QTest::newRow("surrender of an insured hand costs only half the stake")
        << HandScript{{ten, card(6, 1), kAceS, card(7, 1)}, "100", {"yes"}, {"surrender"}}
        << "Сдался" << -50 << 0 << 0;
    QTest::newRow("double on 12 draws a ten, dealer draws to 17")
        << HandScript{{ten, card(2, 1), queen, card(5, 1), king, card(2, 2)}, "100", {}, {"double"}}
        << "Поражение" << -200 << 0 << 1;
    QTest::newRow("loss down to exactly 0 leaves the table and deletes the file")
        << HandScript{{ten, card(7, 1), king, card(8, 1)}, "100", {}, {"stay"}, 100} << "Поражение"
        << -100 << 0 << 1;
}

void TestTablePlay::handsSettleAsTheTableSays()
{
    // Outcome word, money and counters for each kind of hand; a hand that leaves no money
    // ends the player: the table closes and the file is deleted.
    QFETCH(HandScript, hand);
    QFETCH(QString, outcome);
    QFETCH(int, moneyChange);
    QFETCH(int, wonChange);
    QFETCH(int, lostChange);
    TableFixture table(hand.cards, hand.money);
    play(table, hand);
    QCOMPARE(table.controls().outcomeLabel, outcome);
    QCOMPARE(table.shared.playerMoney, hand.money + moneyChange);
    const bool broke = hand.money + moneyChange <= 0;
    QCOMPARE(table.screens.closed(Screen::Table), broke);
    QCOMPARE(table.playerFileExists(), !broke);
    QCOMPARE(wonCount(table.shared.gamesWon), double(wonChange));
    QCOMPARE(table.shared.gamesLost, lostChange);
    QVERIFY(table.rules().stake().isZero());
    QVERIFY(!table.controls().holeCovered);
    QVERIFY(!table.controls().bustTimerEnabled);
    for (B button : {B::Hit, B::Stay, B::Double, B::Split, B::Surrender})
        QVERIFY(!table.enabled(button));
    QVERIFY(table.enabled(B::Leave));
    QVERIFY(table.dialogs.exhausted());
}

void TestTablePlay::doubleIsOfferedOnlyOnTwoCards()
{
    // The 10 ms timer turns Double back on with two cards, and keeps it off from the third.
    TableFixture table({card(2, 1), card(3, 1), card(10, 2), card(8, 2), card(4, 1), card(5, 1)});
    table.cut();
    table.bet(QStringLiteral("100"));
    table.rules().tickButtonsTimer();
    QVERIFY(table.enabled(B::Double));
    table.click(B::Hit);
    QVERIFY(!table.enabled(B::Double));
    QVERIFY(!table.enabled(B::Surrender));
    table.rules().tickButtonsTimer();
    QVERIFY(!table.enabled(B::Double));
}

void TestTablePlay::doubleLossBelowZeroLeavesTableAndDeletesFile()
{
    // Double on 100 with 150 in money is allowed; losing it leaves the table at -50.
    TableFixture table({card(10, 1), card(2, 1), card(10, 2), card(7, 2), card(13, 1)}, 150);
    table.cut();
    table.bet(QStringLiteral("100"));
    table.rules().tickButtonsTimer();
    table.click(B::Double);
    QCOMPARE(table.rules().stakeCaption(), QStringLiteral("200 $"));
    QCOMPARE(table.shared.playerMoney, -50);
    QVERIFY(!table.playerFileExists());
    QVERIFY(table.screens.closed(Screen::Table));
}

void TestTablePlay::fineThatEmptiesMoneyLeavesTable()
{
    // Money 5 and any entry: the fine, money -5, the table closes and the file is gone.
    TableFixture table({}, 5);
    QVERIFY(table.playerFileExists());
    table.bet(QStringLiteral("100"), {"ok"});
    QCOMPARE(table.shared.playerMoney, -5);
    QVERIFY(!table.playerFileExists());
    QCOMPARE(table.screens.log().size(), std::size_t(2));
    QCOMPARE(table.screens.log()[0].call, RecordingScreens::Call::Show);
    QCOMPARE(table.screens.log()[0].screen, Screen::Start);
    QVERIFY(table.screens.closed(Screen::Table));
}

void TestTablePlay::leaveButtonFollowsTheStakeAtOnce()
{
    // From the bet on, a click on the leave button does nothing, even before the timer ticks.
    TableFixture table({card(10, 1), card(9, 1), card(10, 2), card(8, 2)});
    table.cut();
    table.bet(QStringLiteral("100"));
    QVERIFY(!table.enabled(B::Leave));
    table.click(B::Leave);
    QVERIFY(table.screens.log().empty());
    table.click(B::Stay);
    QVERIFY(table.enabled(B::Leave));
    table.click(B::Leave);
    QVERIFY(table.screens.closed(Screen::Table));
}

void TestTablePlay::leavingWritesOrDeletesThePlayerFile_data()
{
    QTest::addColumn<int>("money");
    QTest::addColumn<bool>("kept");
    QTest::newRow("money left") << 1 << true;
    QTest::newRow("no money") << 0 << false;
    QTest::newRow("in debt") << -40 << false;
}

void TestTablePlay::leavingWritesOrDeletesThePlayerFile()
{
    // Leaving writes the record; with no money left the file is deleted right after.
    QFETCH(int, money);
    QFETCH(bool, kept);
    TableFixture table;
    table.shared.playerMoney = money;
    table.shared.gamesWon = std::nullopt;
    table.shared.gamesLost = 4;
    table.click(B::Leave);
    QCOMPARE(table.playerFileExists(), kept);
    if (kept) {
        QFile file(table.playerFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1\r\n\r\n4\r\n"));
    }
    QCOMPARE(table.screens.log()[0].screen, Screen::Start);
    QVERIFY(table.screens.closed(Screen::Table));
}

void TestTablePlay::failedSaveAsksWhetherToLeave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("No: the player stays to try again") << "no" << false;
    QTest::newRow("Yes: the table closes unsaved") << "yes" << true;
}

void TestTablePlay::failedSaveAsksWhetherToLeave()
{
    // A save that fails on leaving says why and asks whether to leave without saving, so the
    // player is never held at the table; the file keeps what it held either way.
    QFETCH(QString, answer);
    QFETCH(bool, leaves);
    TableFixture table;
    const QByteArray before = fileBytes(table.playerFile());
    table.shared.playerMoney = 1500;
    QVERIFY(QFile::setPermissions(table.folder.path(), kReadOnlyFolder));
    const OrdinaryUser user;
    if (!user.unavailable().isEmpty())
        QSKIP(qPrintable(user.unavailable()));

    table.dialogs.expectMessage(QStringLiteral("Уйти из-за стола без сохранения?"), answer);
    table.click(B::Leave);

    QVERIFY(table.dialogs.exhausted());
    QCOMPARE(table.dialogs.log().size(), std::size_t(1));
    const ScriptedDialogs::Record& question = table.dialogs.log()[0];
    QCOMPARE(question.text, QStringLiteral("Не удалось сохранить игрока «Анна»: нет прав на "
                                           "запись.\r\nУйти из-за стола без сохранения?"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Warning);
    QCOMPARE(question.title, QStringLiteral("Ошибка записи"));
    QCOMPARE(table.screens.closed(Screen::Table), leaves);
    QCOMPARE(table.screens.log().empty(), !leaves);
    QCOMPARE(fileBytes(table.playerFile()), before);
}

void TestTablePlay::shoeNeverDealsItsLastCard()
{
    // Hand after hand, the cards come from shoe places 1 to 51, then from a new shoe's first
    // place after a cut; the 52nd card is never dealt.
    TableFixture table;
    table.cut();
    std::vector<CardCode> dealt;
    const CardTableArray firstShoe = table.shoe().deck();
    int cuts = 0;
    while (dealt.size() < 60) {
        table.pump.then([&] {
            table.cut();
            ++cuts;
        });
        table.bet(QStringLiteral("10"), {"no"}); // "no" to an insurance question, if one comes
        table.click(B::Stay);
        if (!table.dialogs.exhausted())
            table.dialogs = ScriptedDialogs();
        if (!table.pump.exhausted())
            table.pump = ScriptedEventPump();
        const TableRound& s = table.round();
        // With only Stay, the order is player, player, dealer, dealer and the dealer's draws.
        dealt.push_back(s.player().card(1));
        dealt.push_back(s.player().card(2));
        for (int i = 1; i <= s.dealer().count(); ++i)
            dealt.push_back(s.dealer().card(i));
        table.shared.playerMoney = 1000;
    }
    QCOMPARE(cuts, 1);
    for (int i = 1; i <= 51; ++i)
        QCOMPARE(dealt[std::size_t(i - 1)], firstShoe[i]);
    // The reshuffle with zero values leaves the deck, so the new shoe starts from its first card.
    QCOMPARE(dealt[51], firstShoe[1]);
}

void TestTablePlay::doubleBustWaitingForCutSettlesOnce()
{
    // A doubled bust whose dealer draw waits for a fresh cut is settled once, and the clicks
    // and bust checks that come during that wait do nothing.
    const ShoeWalk walk(47);
    TableFixture table(walk.deck({card(9, 2), card(3, 2), card(11, 1), card(6, 1), card(13, 2)}));
    table.cut();
    walk.play(table);
    QCOMPARE(table.shoe().shoePos(), 47);
    const qint32 money = table.shared.playerMoney;
    const qint32 lost = table.shared.gamesLost;

    table.bet(QStringLiteral("100"));
    table.rules().tickButtonsTimer();
    table.pump.then([&] {
        QVERIFY(table.rules().waitingForCut());
        QVERIFY(!table.rules().bustCheckPending());
        table.rules().tickBustTimer();
        table.click(B::Stay);
        table.click(B::Surrender);
        table.click(B::Hit);
    });
    table.pump.then([&] { table.cut(); });
    table.click(B::Double);

    QVERIFY(table.pump.exhausted());
    QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Поражение"));
    QCOMPARE(table.shared.playerMoney, money - 200);
    QCOMPARE(table.shared.gamesLost, lost + 1);
    QCOMPARE(table.round().player().count(), 3);
    QVERIFY(table.round().dealer().total() >= 17);
    table.rules().tickBustTimer();
    QCOMPARE(table.shared.gamesLost, lost + 1);
}

void TestTablePlay::eightCardsCannotHitAgain()
{
    // Four aces and four twos make 12 in eight cards; the ninth hit is refused.
    TableFixture table({kAceH, kAceS, card(10, 1), card(7, 1), kAceC, kAceD, card(2, 1), card(2, 2),
                        card(2, 3), card(2, 4)});
    table.cut();
    table.bet(QStringLiteral("10"));
    for (int i = 0; i < 7; ++i)
        table.click(B::Hit);
    QCOMPARE(table.round().player().count(), 8);
    QCOMPARE(table.round().player().total(), 12);
    QCOMPARE(table.shoe().shoePos(), 11);
    QCOMPARE(table.controls().playerSlots[8], card(2, 4));
}

void TestTablePlay::ninthDealerCardLiesOverTheLastSlot()
{
    // 2, 2, 2, 2, 3, A, A, A, 3: the dealer reaches 17 with nine cards.
    TableFixture table({card(10, 1), card(10, 2), card(2, 1), card(2, 2), card(2, 3), card(2, 4),
                        card(3, 1), kAceH, kAceS, kAceC, card(3, 2)});
    table.cut();
    table.bet(QStringLiteral("10"));
    table.click(B::Stay);
    QCOMPARE(table.round().dealer().count(), 9);
    QCOMPARE(table.round().dealer().total(), 17);
    QCOMPARE(table.controls().dealerSlots[8], card(3, 2));
    QCOMPARE(table.controls().outcomeLabel, QStringLiteral("Победа"));
}

void TestTablePlay::winSaturatesAtLargestMoney()
{
    // A win that would pass the largest money stops there instead of wrapping round.
    const qint32 largest = std::numeric_limits<qint32>::max();
    TableFixture table({card(10, 1), card(10, 2), card(10, 3), card(8, 2)}, largest - 50);
    table.cut();
    table.bet(QStringLiteral("100"));
    table.click(B::Stay);
    QCOMPARE(table.shared.playerMoney, largest);
}

QTEST_GUILESS_MAIN(TestTablePlay)
#include "test_table_play.moc"
