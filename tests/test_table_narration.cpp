// What a player who cannot see the table is told as a hand goes on: the sentence made from the
// table before and after an event, the summary, and whole hands heard through the rules, one
// sentence for each key, each brought by the focus coming to rest on the summary.

#include "doubles/table_fixture.h"
#include "table/rules/table_narrator.h"
#include "tests/support/scripts_followed.h"

#include <QtTest>

namespace {

using B = TableButton;
using Moment = TableNarrator::Moment;

// The arguments are rank, then suit. The sentences expected below show the numbers: suits 1 to 4
// are hearts, spades, clubs and diamonds, and ranks 12, 13 and 14 are queen, king and ace.
const CardCode kFiveS = card(5, 2), kFiveH = card(5, 1), kQueenD = card(12, 4),
               kSevenC = card(7, 3), kAceC = card(14, 3), kQueenS = card(12, 2),
               kNineH = card(9, 1);

// Builds a settled picture of the table without running any rules, so a test can pair two pictures
// that differ in just the point it is about. Buttons, labels and flags other than the covered card
// keep their defaults and are set by the caller.
TableScene scene(std::initializer_list<CardCode> player, std::initializer_list<CardCode> dealer,
                 bool holeCovered)
{
    TableScene scene;
    // Slots are counted from 1: the increment comes before the store, so slot 0 stays untouched
    // and the fourth card lies in slot 4.
    int slot = 0;
    for (CardCode c : player)
        scene.playerSlots[++slot] = c;
    slot = 0;
    for (CardCode c : dealer)
        scene.dealerSlots[++slot] = c;
    scene.holeCovered = holeCovered;
    // The same sum in each scene, so money differs between two scenes just where a row changes it.
    scene.shownMoney = 1000;
    return scene;
}

// The scene comes in by value, so a scene passed as a base, such as dealt, keeps its own buttons.
// Being enabled and being red are set separately: a red button stands for the hint and is not
// enabled by that.
TableScene withButtons(TableScene scene, std::initializer_list<B> on,
                       std::initializer_list<B> red = {})
{
    for (B b : on)
        scene.buttons[std::size_t(b)].enabled = true;
    for (B b : red)
        scene.buttons[std::size_t(b)].red = true;
    return scene;
}

// Hears the table as the window does: a narrator told as each event ends, unless the rules go
// on with it, and as each wait or dialog begins. Records every sentence given out.
class Listener
{
public:
    // Keeps a reference to the fixture, which must outlive the listener. The tests declare the
    // table first for that reason.
    explicit Listener(TableFixture& table) : table_(table)
    {
        // The window shows the money at once.
        table.rules().pollTimers();
        // Set after the timers have been polled, so that the poll is not heard through it. The
        // callback holds this listener's address, so the listener must not be copied or moved
        // while the rules can still call it.
        table.rules().setChangedCallback([this] { hear(handingOnMoment(table_.rules())); });
        // The opening table is heard here, before the test has done anything. A test that compares
        // everything heard has to clear the list first.
        eventEnds();
    }
    // The window's handler of an event returns.
    void eventEnds()
    {
        // When the rules go on with the event, nothing is asked of the narrator yet, and the
        // change is told together with what follows. That is how a hit and the bust check after it
        // become one sentence.
        if (!eventGoesOn(table_.rules()))
            hear(Moment::EventEnds);
    }
    // Gives the table as it stands, whether or not anything has changed since the last sentence.
    void askSummary()
    {
        narrator_.tellSummary(sceneOf(table_.rules(), table_.shared.hintEnabled));
        record();
    }
    // The running count since the narrator was made. Tests compare it before and after a key,
    // because the list of sentences alone cannot show an extra move.
    int focusMoves() const { return narrator_.controls().focusMoves; }
    QStringList heard;

private:
    // Both ways of hearing, the callback and the end of an event, come through here, so a sentence
    // is recorded the same way whichever of them brought it.
    void hear(Moment moment)
    {
        narrator_.tell(sceneOf(table_.rules(), table_.shared.hintEnabled), moment);
        record();
    }
    void record()
    {
        // A new sentence is recognised by the focus having moved, not by its text: the same words
        // given twice count twice, and a telling that had nothing to say adds nothing. Two moves
        // within one telling would leave one entry, the later sentence.
        if (narrator_.controls().focusMoves != moves_)
            heard << narrator_.controls().sentence;
        moves_ = narrator_.controls().focusMoves;
    }
    TableFixture& table_;
    TableNarrator narrator_;
    int moves_ = 0;
};

// The bar does not occur in the expected sentences, so a second sentence where one is expected
// makes the comparison fail. Nothing heard gives an empty string.
QString joined(const QStringList& heard)
{
    return heard.join(QLatin1Char('|'));
}

} // namespace

// Makes the type known to Qt's meta-type system for use as a test data column. The macro
// specialises a template and has to stand at global scope, so the unnamed namespace is closed
// before it.
Q_DECLARE_METATYPE(TableScene)

class TestTableNarration : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function, and after each row of one with data, so a script
    // left unfinished is reported against the row that left it.
    void cleanup() { MIRTAVO_VERIFY_SCRIPTS_FOLLOWED(); }
    // QtTest finds the rows of a test by its name with _data added, so the two must be renamed
    // together.
    void aChangeIsToldInOneSentence_data();
    void aChangeIsToldInOneSentence();
    void aHandInPlayTellsItsActionsAndTheHint_data();
    void aHandInPlayTellsItsActionsAndTheHint();
    void theSummaryTellsTheTableAsItStands_data();
    void theSummaryTellsTheTableAsItStands();
    void eachKeyIsHeardAsOneSentence_data();
    void eachKeyIsHeardAsOneSentence();
    void aWholeHandIsHeardAndTheCoveredCardOnlyOnceTurned();
    void aSplitIsHeardHandByHandWithThePauseBetween();
    void theInsuranceAnswerIsTold_data();
    void theInsuranceAnswerIsTold();
    void aCutInTheMiddleOfADealIsPartOfTheDeal();
};

void TestTableNarration::aChangeIsToldInOneSentence_data()
{
    QTest::addColumn<TableScene>("before");
    QTest::addColumn<TableScene>("after");
    QTest::addColumn<QString>("told");

    // The seven lies in the dealer's second slot even while covered. The expected sentence names
    // the queen alone and gives no total for the dealer, since a total would give the seven away.
    const TableScene dealt = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, true);
    QTest::newRow("the deal, the covered card untold")
        << scene({}, {}, false) << dealt
        << QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен.");
    QTest::newRow("nothing changed") << dealt << dealt << QString();

    // The ace counts 11 here: 5 + 5 + 11 = 21. Only the added card is named, but the total is for
    // the whole hand.
    const TableScene hit = scene({kFiveS, kFiveH, kAceC}, {kQueenD, kSevenC}, true);
    QTest::newRow("a hit") << dealt << hit << QStringLiteral("У вас ещё туз треф, 21.");
    // Two cards arrive in one change and are told together. With the ace at 11 the hand would be
    // 40; at 1 it is 5 + 5 + 1 + 10 + 9 = 30, still over 21.
    QTest::newRow("a bust, the ace counted low")
        << hit << scene({kFiveS, kFiveH, kAceC, kQueenS, kNineH}, {kQueenD, kSevenC}, true)
        << QStringLiteral("У вас ещё дама пик и девятка червей, 30, перебор.");

    // Once the card is uncovered the dealer's total may be told: 10 + 7 = 17.
    TableScene turned = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, false);
    turned.outcomeLabel = QStringLiteral("Поражение");
    turned.shownMoney = 990;
    QTest::newRow("the covered card turned, the outcome and the money")
        << dealt << turned
        << QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Поражение. "
                          "Деньги: 990 $.");
    // 5 + 5 + 10 + 9 = 29. The order of the sentence is fixed: the player's cards, the dealer's,
    // the outcome, then the money.
    TableScene bust = scene({kFiveS, kFiveH, kQueenS, kNineH}, {kQueenD, kSevenC}, false);
    bust.outcomeLabel = QStringLiteral("Поражение");
    bust.shownMoney = 990;
    QTest::newRow("a hit that busts, settled in the same sentence")
        << dealt << bust
        << QStringLiteral("У вас ещё дама пик и девятка червей, 29, перебор. Закрытая карта "
                          "дилера: семёрка треф, у дилера 17. Поражение. Деньги: 990 $.");
    // The money equals that of the scene before, so it is the outcome appearing, not a changed
    // sum, that brings the money into the sentence.
    TableScene push = turned;
    push.outcomeLabel = QStringLiteral("Ничья");
    push.shownMoney = 1000;
    QTest::newRow("a push: the money told though unchanged")
        << dealt << push
        << QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Ничья. "
                          "Деньги: 1000 $.");
    // The total is given once, after the last card: 5 + 7 + 9 = 21. The turned card is named
    // without the 12 it makes, unlike in the rows where the dealer draws nothing.
    QTest::newRow("the covered card turned and a draw")
        << scene({kFiveS, kFiveH}, {kFiveH, kSevenC}, true)
        << scene({kFiveS, kFiveH}, {kFiveH, kSevenC, kNineH}, false)
        << QStringLiteral("Закрытая карта дилера: семёрка треф. У дилера ещё девятка червей, 21.");

    // The flag is the one difference from the scene before, so the outcome and money already told
    // are not repeated.
    TableScene pause = turned;
    pause.betweenSplitHands = true;
    QTest::newRow("the pause of a split begins")
        << turned << pause << QStringLiteral("Вторая рука: нажмите пробел.");
    TableScene secondHand = scene({kFiveH, kAceC}, {kSevenC, kNineH}, true);
    // Carries over the 990 of the pause; the scene's default of 1000 would add a change of money
    // to a row about cards.
    secondHand.shownMoney = pause.shownMoney;
    QTest::newRow("the second hand of a split")
        << pause << secondHand
        << QStringLiteral("Вторая рука. У вас пятёрка червей и туз треф, 16. У дилера семёрка "
                          "треф.");
    // The count of the player's cards stays at two, but the second five has become an ace. A
    // replaced card, rather than an added one, is told as a new hand with all its cards: 5 + 11 =
    // 16.
    QTest::newRow("a pair split")
        << dealt << scene({kFiveS, kAceC}, {kQueenD, kNineH}, true)
        << QStringLiteral("Первая рука. У вас пятёрка пик и туз треф, 16. У дилера дама бубен.");

    // The strips being shown is what asks for a cut, and their going away in the next row is what
    // tells that it was made.
    TableScene cut = scene({}, {}, false);
    cut.stripsVisible = true;
    QTest::newRow("a cut awaited")
        << scene({}, {}, false) << cut
        << QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает.");
    QTest::newRow("the deck cut") << cut << scene({}, {}, false)
                                  << QStringLiteral("Колода сдвинута.");
}

void TestTableNarration::aChangeIsToldInOneSentence()
{
    QFETCH(TableScene, before);
    QFETCH(TableScene, after);
    QFETCH(QString, told);
    QCOMPARE(tellChange(before, after), told);
}

// These rows cover the part of a sentence that follows the cards. The cards also differ between
// the scenes, yet they do not appear in what is expected here.
void TestTableNarration::aHandInPlayTellsItsActionsAndTheHint_data()
{
    QTest::addColumn<TableScene>("before");
    QTest::addColumn<TableScene>("after");
    QTest::addColumn<QString>("told");

    // Betting is open and no card lies on the table, so the change to the next scene is the start
    // of a hand.
    TableScene empty = scene({}, {}, false);
    empty.bettingOpen = true;
    const TableScene dealt = withButtons(scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, true),
                                         {B::Hit, B::Stay, B::Double, B::Split, B::Surrender});
    QTest::newRow("the deal, hint off")
        << empty << dealt << QStringLiteral("Можно: Hit, Stay, Double, Split, Surrender.");
    // The five buttons are already enabled in the scene passed in; this adds just the red one. The
    // hint also needs its own switch, set on the next line.
    TableScene hinted = withButtons(dealt, {}, {B::Hit});
    hinted.hintEnabled = true;
    QTest::newRow("the deal, Hit advised")
        << empty << hinted
        << QStringLiteral("Можно: Hit, Stay, Double, Split, Surrender. Подсказка: Hit.");
    // With the hint on and no button red, the advice is Stay. The same buttons with the hint off,
    // as in the first row, give no advice at all.
    TableScene nothingRed = dealt;
    nothingRed.hintEnabled = true;
    QTest::newRow("the deal, no button red: Stay")
        << empty << nothingRed
        << QStringLiteral("Можно: Hit, Stay, Double, Split, Surrender. Подсказка: Stay.");
    // The set of enabled buttons differs from the scene before, so the whole list is told again,
    // not just what went away.
    TableScene hit = withButtons(scene({kFiveS, kFiveH, kNineH}, {kQueenD, kSevenC}, true),
                                 {B::Hit, B::Stay, B::Split}, {B::Hit, B::Split});
    hit.hintEnabled = true;
    QTest::newRow("a hit: Double and Surrender go, the hint is told anew")
        << hinted << hit << QStringLiteral("Можно: Hit, Stay, Split. Подсказка: Hit, Split.");
    // A fourth card with the same buttons: the list of actions is left out as already known, while
    // the hint is repeated because it is advice on the new hand.
    TableScene again = hit;
    again.playerSlots[4] = kAceC;
    QTest::newRow("another hit: only the hint")
        << hit << again << QStringLiteral("Подсказка: Hit, Split.");
    // The hint is still switched on, but no action is open and betting is, so neither the actions
    // nor the hint, not even the default Stay, is told.
    TableScene over = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, false);
    over.hintEnabled = true;
    over.bettingOpen = true;
    QTest::newRow("the hand over: nothing") << hinted << over << QString();
}

void TestTableNarration::aHandInPlayTellsItsActionsAndTheHint()
{
    QFETCH(TableScene, before);
    QFETCH(TableScene, after);
    QFETCH(QString, told);
    QCOMPARE(tellPlay(before, after), told);
}

void TestTableNarration::theSummaryTellsTheTableAsItStands_data()
{
    QTest::addColumn<TableScene>("table");
    QTest::addColumn<QString>("told");

    // With no cards, stake or outcome set, those parts are left out rather than told as empty. The
    // stake field is listed because betting is open, and the way out because its button is
    // enabled.
    TableScene opened = scene({}, {}, false);
    opened.stripsVisible = true;
    opened.bettingOpen = true;
    opened.buttons[std::size_t(B::Leave)].enabled = true;
    QTest::newRow("the table opens")
        << opened
        << QStringLiteral("Сдвиньте колоду: Tab выбирает срез, пробел сдвигает. Деньги: 1000 $. "
                          "Можно: Поле ставки, Уйти.");
    // Split is left disabled although the fives are a pair: the actions told follow the buttons
    // and not the cards.
    TableScene playing =
        withButtons(scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, true),
                    {B::Hit, B::Stay, B::Double, B::Surrender}, {B::Hit, B::Surrender});
    // The caption is told as it is written, with its comma and currency sign.
    playing.stakeCaption = QStringLiteral("15,5 $");
    playing.hintEnabled = true;
    QTest::newRow("a hand in play, the covered card untold")
        << playing
        << QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен. Ставка: "
                          "15,5 $. Деньги: 1000 $. Можно: Hit, Stay, Double, Surrender. "
                          "Подсказка: Hit, Surrender.");
    // The covered card has been turned, so the summary names both of the dealer's cards with the
    // total of 17, where a change would speak of the turned card alone.
    TableScene over = scene({kFiveS, kFiveH}, {kQueenD, kSevenC}, false);
    over.outcomeLabel = QStringLiteral("Поражение");
    over.stakeCaption = QStringLiteral("100 $");
    over.bettingOpen = true;
    over.hintEnabled = true;
    over.buttons[std::size_t(B::Leave)].enabled = true;
    QTest::newRow("between hands, the last one lost, no hint")
        << over
        << QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен и семёрка "
                          "треф, 17. Поражение. Ставка: 100 $. Деньги: 1000 $. Можно: Поле "
                          "ставки, Уйти.");
    // Closing the betting and disabling the way out leaves no action to list, so the sentence ends
    // with the key that goes on to the second hand.
    TableScene pause = over;
    pause.bettingOpen = false;
    pause.buttons[std::size_t(B::Leave)].enabled = false;
    pause.betweenSplitHands = true;
    QTest::newRow("the pause of a split")
        << pause
        << QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен и семёрка "
                          "треф, 17. Поражение. Ставка: 100 $. Деньги: 1000 $. Вторая рука: "
                          "нажмите пробел.");
}

void TestTableNarration::theSummaryTellsTheTableAsItStands()
{
    QFETCH(TableScene, table);
    QFETCH(QString, told);
    QCOMPARE(tellSummary(table), told);
}

void TestTableNarration::eachKeyIsHeardAsOneSentence_data()
{
    QTest::addColumn<std::vector<CardCode>>("deal");
    QTest::addColumn<B>("pressed");
    QTest::addColumn<QString>("told");

    // The player's 10 and 6, the dealer's 10 over an 8; then a king for the player, or the
    // dealer's draw.
    const std::vector<CardCode> sixteen = {card(10, 1), card(6, 1), card(10, 2), card(8, 2),
                                           card(13, 3)};
    // 10 + 6 + 10 = 26. The bust check settles the hand without another key, and the stake of 10
    // takes 1000 to 990.
    QTest::newRow("a hit that busts, settled by the bust check")
        << sixteen << B::Hit
        << QStringLiteral("У вас ещё король треф, 26, перебор. Закрытая карта дилера: восьмёрка "
                          "пик, у дилера 18. Поражение. Деньги: 990 $.");
    // The dealer stands on 18, so the king is left undealt.
    QTest::newRow("stay") << sixteen << B::Stay
                          << QStringLiteral("Закрытая карта дилера: восьмёрка пик, у дилера 18. "
                                            "Поражение. Деньги: 990 $.");
    // The player has 5 + 6 + 10 = 21; the dealer draws on 16 and reaches 25. The doubled stake of
    // 20 makes 1020.
    QTest::newRow("double, the card then the dealer")
        << std::vector<CardCode>{card(5, 1), card(6, 1),  card(10, 2),
                                 card(6, 2), card(10, 3), card(9, 4)}
        << B::Double
        << QStringLiteral("У вас ещё десятка треф, 21. Закрытая карта дилера: шестёрка пик. У "
                          "дилера ещё девятка бубен, 25, перебор. Победа. Деньги: 1020 $.");
    // Half the stake of 10 is lost, so 995 is left.
    QTest::newRow("surrender") << sixteen << B::Surrender
                               << QStringLiteral("Закрытая карта дилера: восьмёрка пик, у дилера "
                                                 "18. Сдался. Деньги: 995 $.");
}

void TestTableNarration::eachKeyIsHeardAsOneSentence()
{
    // Whatever one key leads to (the card, the bust check, the turned card, the dealer's
    // draws, the outcome and the money) is given out once, as one sentence, with one move of
    // the focus to the summary.
    QFETCH(std::vector<CardCode>, deal);
    QFETCH(B, pressed);
    QFETCH(QString, told);
    TableFixture table(deal);
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    listener.eventEnds();
    table.bet(QStringLiteral("10"));
    listener.eventEnds();
    // Taken after the cut and the deal, and together with clearing the list, so that what is
    // checked belongs to the pressed key alone.
    const int moves = listener.focusMoves();
    listener.heard.clear();
    table.click(pressed);
    listener.eventEnds();
    QCOMPARE(joined(listener.heard), told);
    QCOMPARE(listener.focusMoves(), moves + 1);
}

void TestTableNarration::aWholeHandIsHeardAndTheCoveredCardOnlyOnceTurned()
{
    // Dealt in order: two to the player, two to the dealer, and the nine for the hit.
    TableFixture table({kFiveS, kFiveH, kQueenD, kSevenC, kNineH});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    listener.eventEnds();
    table.bet(QStringLiteral("10"));
    listener.eventEnds();
    // The name comes from the narrator's own wording, so the check that it was not heard keeps up
    // with a change of that wording.
    const QString coveredCard = cardName(kSevenC);
    QVERIFY2(!joined(listener.heard).contains(coveredCard), qPrintable(joined(listener.heard)));
    QCOMPARE(listener.heard.last(),
             QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера дама бубен. Можно: "
                            "Hit, Stay, Double, Split, Surrender."));
    table.click(B::Hit);
    listener.eventEnds();
    // The third card takes Double and Surrender away, so the list is told again. The hand is 5 + 5
    // + 9 = 19.
    QCOMPARE(listener.heard.last(), QStringLiteral("У вас ещё девятка червей, 19. Можно: Hit, "
                                                   "Stay, Split."));
    QVERIFY(!joined(listener.heard).contains(coveredCard));
    table.click(B::Stay);
    listener.eventEnds();
    // 19 against 17 wins the stake.
    QCOMPARE(listener.heard.last(),
             QStringLiteral("Закрытая карта дилера: семёрка треф, у дилера 17. Победа. "
                            "Деньги: 1010 $."));
    // Asked for, the table as it stands.
    listener.askSummary();
    // The stake is still told after the settlement, because its caption remains on the table.
    QCOMPARE(listener.heard.last(),
             QStringLiteral("У вас пятёрка пик, пятёрка червей и девятка червей, 19. У дилера дама "
                            "бубен и семёрка треф, 17. Победа. Ставка: 10 $. Деньги: 1010 $. "
                            "Можно: Поле ставки, Уйти."));
}

void TestTableNarration::aSplitIsHeardHandByHandWithThePauseBetween()
{
    // The pair, the dealer's two cards, then the second cards of both hands and of both of the
    // dealer's hands.
    TableFixture table({card(8, 1), card(8, 2), card(10, 1), card(7, 1), card(3, 1), card(2, 2),
                        card(9, 1), card(13, 2)});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    table.bet(QStringLiteral("100"));
    listener.eventEnds();
    listener.heard.clear();
    // The pause is a state of the table: the key that ends it is an event of its own.
    table.click(B::Split);
    listener.eventEnds();
    table.click(B::Stay);
    listener.eventEnds();
    table.driver().keyPress(QLatin1Char(' '));
    listener.eventEnds();
    table.click(B::Stay);
    listener.eventEnds();
    // One sentence for each of the four events: Split, Stay, the space key, Stay. Each hand loses
    // its own stake of 100, so the money goes from 1000 to 900 and then to 800.
    const QStringList expected = {
        QStringLiteral("Первая рука. У вас восьмёрка червей и тройка червей, 11. У дилера "
                       "десятка червей. Можно: Hit, Stay, Double, Surrender."),
        QStringLiteral("Закрытая карта дилера: девятка червей, у дилера 19. Поражение. "
                       "Деньги: 900 $. Вторая рука: нажмите пробел."),
        QStringLiteral("Вторая рука. У вас восьмёрка пик и двойка пик, 10. У дилера семёрка "
                       "червей. Можно: Hit, Stay, Double, Surrender."),
        QStringLiteral("Закрытая карта дилера: король пик, у дилера 17. Поражение. Деньги: "
                       "800 $."),
    };
    // The lists are compared whole, so an extra, missing or misplaced sentence fails as well as a
    // wrong word.
    QCOMPARE(listener.heard, expected);
}

void TestTableNarration::theInsuranceAnswerIsTold_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("told");
    QTest::newRow("yes") << QStringLiteral("yes") << QStringLiteral("Страховка взята.");
    QTest::newRow("no") << QStringLiteral("no") << QStringLiteral("Без страховки.");
}

void TestTableNarration::theInsuranceAnswerIsTold()
{
    // A dialog's speech would cut off what is told just before it: the cards come after the
    // question, with its answer and the rest of the deal, in one sentence.
    QFETCH(QString, answer);
    QFETCH(QString, told);
    // The ace as the dealer's open card is what brings the insurance question during the deal.
    TableFixture table({kFiveS, kFiveH, kAceC, kSevenC});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    table.cut();
    listener.eventEnds();
    listener.heard.clear();
    table.bet(QStringLiteral("10"), {answer});
    // Shows that the question was really put, so that the sentence below is known to come after a
    // dialog.
    QCOMPARE(table.dialogs.log().back().text, QStringLiteral("Страхуемся?"));
    listener.eventEnds();
    QCOMPARE(joined(listener.heard),
             QStringLiteral("У вас пятёрка пик и пятёрка червей, 10. У дилера туз треф. ") + told +
                 QStringLiteral(" Можно: Hit, Stay, Double, Split, Surrender."));
}

void TestTableNarration::aCutInTheMiddleOfADealIsPartOfTheDeal()
{
    // A stake placed before the cut: the deal waits for it. The cut, a click inside that wait,
    // tells nothing of its own; the deal that goes on from it tells the cut and the cards.
    TableFixture table({kFiveS, kFiveH, kQueenD, kSevenC});
    table.letTimersFollowEachEvent();
    Listener listener(table);
    listener.heard.clear();
    // Runs while the rules wait for the cut inside the bet below. It uses the table and the
    // listener by reference, which is sound because both outlive that call.
    table.pump.then([&] {
        table.cut();
        // The event of the click ends here while the bet is still in progress, so the listener
        // stays silent and the cut is left to be told with the deal.
        listener.eventEnds();
    });
    table.bet(QStringLiteral("10"));
    listener.eventEnds();
    QCOMPARE(joined(listener.heard),
             QStringLiteral("Колода сдвинута. У вас пятёрка пик и пятёрка червей, 10. У дилера "
                            "дама бубен. Можно: Hit, Stay, Double, Split, Surrender."));
}

// Runs with a core application and no GUI, so no display is needed. The moc file is included below
// because the test class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(TestTableNarration)
#include "test_table_narration.moc"
