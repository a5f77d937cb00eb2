// Keys typed at the table, any keys at any moment, between bets, clicks, cuts and timer ticks,
// all as the input says: the typed letters never pass the longest word, the money never wraps
// round, and the deck and the shoe keep the 52 cards.
//
// The input: one byte of settings (bit 0 the American locale, bit 1 the hint, bits 2-5 how
// many cards to stack on top of the first deck), those cards, then events. An event byte
// 0x01-0x10 is an action (see Step), 0x00 is a key given by the next two bytes as UTF-16,
// any other byte is that Latin-1 key.

#include "doubles/table_fixture.h"
#include "table/rules/hidden_words.h"
#include "table/rules/table_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 kLargestMoneyStep = qint64(1) << 30;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_hidden_keys: %s\n", what);
    std::abort();
}

struct Input
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;

    bool empty() const { return pos == size; }
    // An exhausted input reads as zeros.
    std::uint8_t next() { return empty() ? 0 : data[pos++]; }
    // Two bytes, high first.
    std::uint16_t word()
    {
        const int high = next();
        return std::uint16_t(high << 8 | next());
    }
    QString text(int length)
    {
        QByteArray bytes;
        while (length-- > 0 && !empty())
            bytes += char(next());
        return QString::fromUtf8(bytes);
    }
};

std::vector<CardCode> stackedCards(Input& in)
{
    const CardTableArray table = buildCardTable();
    const int count = (in.data[0] >> 2) & 0x0f;
    std::vector<CardCode> cards;
    for (int i = 0; i < count; ++i) {
        const CardCode card = table[1 + in.next() % kCardCount];
        if (std::find(cards.begin(), cards.end(), card) == cards.end())
            cards.push_back(card);
    }
    return cards;
}

QLocale localeOf(const Input& in)
{
    return in.data[0] & 1 ? QLocale(QLocale::English, QLocale::UnitedStates)
                          : QLocale(QLocale::Russian, QLocale::Russia);
}

class Session
{
public:
    Session(const std::uint8_t* data, std::size_t size)
        : in_{data, size, 1}, table_(stackedCards(in_), 1000, localeOf(in_))
    {
        table_.shared.hintEnabled = data[0] & 2;
        // Every dialog is answered from the input, or cancelled once it has run out.
        table_.rules().setChangedCallback([this] {
            if (table_.dialogs.exhausted())
                table_.dialogs.answer(nextAnswer());
        });
        // Whenever the table waits for the cut, the input goes on; once it has run out, the
        // player cuts.
        table_.pump.setSource([this] {
            table_.pump.then([this] { whileWaiting(); });
            return true;
        });
    }

    void run()
    {
        while (!in_.empty() && !table_.screens.closed(Screen::Table))
            step();
    }

private:
    QString nextAnswer()
    {
        if (in_.empty())
            return QStringLiteral("cancel");
        const std::uint8_t choice = in_.next();
        switch (choice % 4) {
        case 0:
            return QStringLiteral("yes");
        case 1:
            return QStringLiteral("cancel");
        case 2:
            return QStringLiteral("ok");
        default:
            return in_.text(choice / 4 % 24);
        }
    }

    void whileWaiting()
    {
        if (!in_.empty())
            step();
        else
            cut(1);
    }

    void cut(int strip)
    {
        if (table_.controls().stripsVisible)
            cutSeen_ = true;
        table_.rules().clickStrip(strip);
    }

    void step()
    {
        const qint32 moneyBefore = table_.shared.playerMoney;
        const std::size_t dialogsBefore = table_.dialogs.log().size();
        TableRules& rules = table_.rules();
        const std::uint8_t event = in_.next();
        switch (event) {
        case 0x00:
            rules.keyPress(QChar(char16_t(in_.word())));
            break;
        case 0x01:
            rules.mouseDown(5000, 3000);
            break;
        case 0x02: {
            const auto x = qint16(in_.word());
            rules.mouseDown(x, qint16(in_.word()));
            break;
        }
        case 0x03:
        case 0x04:
        case 0x05:
        case 0x06:
        case 0x07:
        case 0x08:
            rules.clickButton(TableButton(event - 0x03));
            break;
        case 0x09:
            cut(qint8(in_.next()));
            break;
        case 0x0a:
            rules.tickMoneyTimer();
            break;
        case 0x0b:
            rules.tickButtonsTimer();
            break;
        case 0x0c:
            rules.tickBustTimer();
            break;
        case 0x0d:
            rules.tickTypingTimer();
            break;
        case 0x0e:
            rules.pollTimers();
            break;
        case 0x0f:
            table_.dialogs.answer(in_.text(in_.next() % 32));
            break;
        case 0x10: {
            // Values for the shuffles to come.
            std::vector<float> values(in_.next() % 16);
            for (float& value : values)
                value = float(in_.next()) / 256.0f;
            table_.random.add(values);
            break;
        }
        default:
            rules.keyPress(QChar(char16_t(event)));
            break;
        }
        check(moneyBefore, dialogsBefore);
    }

    void check(qint32 moneyBefore, std::size_t dialogsBefore) const
    {
        const Shoe& shoe = table_.shoe();
        if (table_.hiddenCommands().typedKeys().size() > kLongestHiddenWord)
            fail("more letters kept than the longest word has");
        if (!holdsEveryCardOnce(shoe.deck()))
            fail("the deck no longer holds the 52 cards");
        if (cutSeen_ && !holdsEveryCardOnce(shoe.shoe()))
            fail("the shoe no longer holds the 52 cards");
        if (shoe.shoePos() < 1 || shoe.shoePos() > kLastShoePos)
            fail("the shoe position left 1..52");

        // Only an amount the player names may move the money far; anything else moves it by
        // a few stakes at most, and a jump of about 2^32 is a wrap.
        const auto& log = table_.dialogs.log();
        const bool named = std::any_of(log.begin() + qsizetype(dialogsBefore), log.end(),
                                       [](const ScriptedDialogs::Record& record) {
                                           return record.text == table_texts::kAmountPrompt;
                                       });
        const qint64 step = qint64(table_.shared.playerMoney) - moneyBefore;
        if (!named && (step >= kLargestMoneyStep || step <= -kLargestMoneyStep))
            fail("the money wrapped round");
    }

    Input in_;
    TableFixture table_;
    bool cutSeen_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Session session(data, size);
    session.run();
    return 0;
}
