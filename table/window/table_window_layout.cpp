#include "table_window_layout.h"

#include "table/rules/table_layout.h"
#include "table/rules/table_limits.h"
#include "table/rules/table_texts.h"

namespace table_window_layout {

namespace {

const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kOutcomeColour(0xFF, 0xC0, 0xFF);
const QColor kLimitsColour(0x00, 0xC0, 0xC0);
const QColor kLimitsBackColour(0x00, 0x00, 0xFF);

// Most slots stand 1440 twips apart, which leaves 240 between cards: the card at 240 ends at 1440
// and the next begins at 1680.
constexpr int kCardWidth = 1200;
constexpr int kCardHeight = 1935;
// The dealer's cards end at 120 + 1935 = 2055, above the labels that begin at 2160; the player's
// end at 5400 + 1935 = 7335, above the buttons at 7440.
constexpr int kDealerRowTop = 120;
constexpr int kPlayerRowTop = 5400;
// The dealer's second card, the one the card back covers.
constexpr int kHoleCardLeft = 1680;
constexpr int kCardBackWidth = 1215;

// The Tab order: the summary, the strips while they show, the betting area, the buttons.
constexpr int kSummaryTab = 1;
constexpr int kFirstStripTab = 2;
constexpr int kBetAreaTab = kFirstStripTab + table_layout::kStripCount;
constexpr int kFirstButtonTab = kBetAreaTab + 1;

constexpr int kButtonTop = 7440;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;

// A row of the table: what the control is and where it stands, then what sets it apart.
struct Row
{
    ControlPlace place;

    Row& caption(const QString& text)
    {
        place.caption = text;
        return *this;
    }
    Row& font(const QString& face, qreal points)
    {
        place.fontFace = face;
        place.fontPoints = points;
        return *this;
    }
    Row& underlined()
    {
        place.underlined = true;
        return *this;
    }
    Row& centred()
    {
        place.centred = true;
        return *this;
    }
    Row& back(const QColor& colour)
    {
        place.backColour = colour;
        return *this;
    }
    // Keeps its size in the layout whatever its caption.
    Row& unfitted()
    {
        place.fitted = false;
        return *this;
    }
    Row& hidden()
    {
        place.hidden = true;
        return *this;
    }
    Row& tabOrder(int order)
    {
        place.tabOrder = order;
        return *this;
    }
};

// A card's place: the row's name, then the slot, 1 to 8.
Row card(ControlKind kind, const QString& rowName, int top, int slot, int left)
{
    // The slot is also the index under which TableWidget keeps the picture. sync goes through
    // every slot of both rows, so each needs exactly one entry in the list.
    Row row;
    row.place.kind = kind;
    row.place.name = rowName + QString::number(slot);
    row.place.twips = QRect(left, top, kCardWidth, kCardHeight);
    row.place.slot = slot;
    return row;
}

Row dealerCard(int slot, int left)
{
    return card(ControlKind::DealerCard, QStringLiteral("КартаДиллера"), kDealerRowTop, slot, left);
}

Row playerCard(int slot, int left)
{
    return card(ControlKind::PlayerCard, QStringLiteral("Карта_Игрока"), kPlayerRowTop, slot, left);
}

Row label(TableLabel which, const QString& name, const QRect& twips, const QColor& colour,
          const QString& description)
{
    // An empty description is not passed on to the widget, as with the two limits, whose captions
    // are their whole text.
    Row row;
    row.place.kind = ControlKind::Label;
    row.place.name = name;
    row.place.twips = twips;
    row.place.label = which;
    row.place.textColour = colour;
    row.place.accessibleDescription = description;
    return row;
}

Row button(TableButton which, int left, const QString& toolTip, const QString& accessibleName)
{
    Row row;
    row.place.kind = ControlKind::Button;
    row.place.name = tableButtonName(which);
    row.place.twips = QRect(left, kButtonTop, kButtonWidth, kButtonHeight);
    row.place.button = which;
    row.place.caption = tableButtonCaption(which);
    row.place.toolTip = toolTip;
    row.place.accessibleName = accessibleName;
    row.place.tabOrder = kFirstButtonTab + int(which);
    return row;
}

// What the table tells a screen reader, where the keyboard's focus rests after every action of
// the player: it covers the table, paints nothing and takes no press.
Row summary()
{
    Row row;
    row.place.kind = ControlKind::Summary;
    row.place.name = QStringLiteral("Сводка");
    row.place.twips = QRect(0, 0, table_layout::kClientWidth, table_layout::kClientHeight);
    row.place.accessibleName = QStringLiteral("Сводка стола");
    row.place.tabOrder = kSummaryTab;
    return row;
}

// Strip i of the deck's edge, below the anchor Picture1(0), which never shows.
Row strip(int i)
{
    Row row;
    row.place.kind = ControlKind::Strip;
    row.place.name = QStringLiteral("Picture1_%1").arg(i);
    row.place.twips =
        QRect(kStripLeft, kStripAnchorTop + kStripHeight * i, kStripWidth, kStripHeight);
    row.place.slot = i;
    row.place.accessibleName =
        QStringLiteral("Срез колоды %1 из %2").arg(i).arg(table_layout::kStripCount);
    row.place.tabOrder = kFirstStripTab + i - 1;
    row.place.hidden = true;
    return row;
}

Row betArea()
{
    using namespace table_layout;
    Row row;
    row.place.kind = ControlKind::BetArea;
    row.place.name = QStringLiteral("Shape1");
    row.place.twips = QRect(kBetAreaLeft, kBetAreaTop, kBetAreaWidth, kBetAreaHeight);
    row.place.accessibleName = QStringLiteral("Поле ставки");
    row.place.accessibleDescription = QStringLiteral("Ставка от %1 до %2 $, не больше ваших денег")
                                          .arg(kMinimumStake)
                                          .arg(kMaximumStake);
    row.place.tabOrder = kBetAreaTab;
    return row;
}

// It lies over the dealer's second card, 15 twips wider, and hides it whole. It never hides
// itself, so that a screen reader keeps it: the table gives it its picture while it covers.
Row cardBack()
{
    Row row;
    row.place.kind = ControlKind::CardBack;
    row.place.name = QStringLiteral("Рубашка");
    row.place.twips = QRect(kHoleCardLeft, kDealerRowTop, kCardBackWidth, kCardHeight);
    // showCardBack sets the same text again whenever the card is covered, so a new wording has to
    // go in both places.
    row.place.accessibleName = QStringLiteral("Закрытая карта дилера");
    return row;
}

std::vector<ControlPlace> makePlaces()
{
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    std::vector<Row> rows = {
        summary(),
        dealerCard(2, kHoleCardLeft),
        dealerCard(3, 3120),
        dealerCard(4, 4560),
        dealerCard(5, 6000),
        dealerCard(6, 7440),
        dealerCard(7, 8880),
        dealerCard(8, 10320),
        playerCard(1, 240),
        playerCard(2, 1680),
        dealerCard(1, 240),
        playerCard(3, 3120),
        playerCard(4, 4560),
        playerCard(5, 6000),
        playerCard(6, 7440),
        betArea(),
        label(TableLabel::Name, QStringLiteral("Label1"), QRect(8880, 2160, 480, 195), kYellow,
              QStringLiteral("Имя игрока")),
        // The player's last two places stand a little further left than the dealer's.
        playerCard(7, 8760),
        playerCard(8, 10200),
        label(TableLabel::Stake, QStringLiteral("Label3"), QRect(4800, 2880, 720, 300), kYellow,
              QStringLiteral("Ставка"))
            .font(sansSerif, 12),
        cardBack(),
        label(TableLabel::Outcome, QStringLiteral("Label4"), QRect(4995, 4800, 165, 555),
              kOutcomeColour, QStringLiteral("Итог раздачи"))
            .font(sansSerif, 24)
            .underlined()
            .centred(),
        label(TableLabel::CutPrompt, QStringLiteral("Label5"), QRect(120, 2160, 855, 255), kYellow,
              QStringLiteral("Сдвиньте колоду, щёлкнув по её срезу"))
            .caption(QStringLiteral("СДВИНЬ"))
            .unfitted()
            .hidden(),
        label(TableLabel::MinimumStake, QStringLiteral("Label6"), QRect(8280, 3120, 2865, 195),
              kLimitsColour, QString())
            .caption(table_texts::kMinimumStakeCaption)
            .back(kLimitsBackColour),
        label(TableLabel::MaximumStake, QStringLiteral("Label7"), QRect(8280, 3360, 2865, 195),
              kLimitsColour, QString())
            .caption(table_texts::kMaximumStakeCaption)
            .back(kLimitsBackColour),
        label(TableLabel::Money, QStringLiteral("Label2"), QRect(8880, 2520, 480, 195), kYellow,
              QStringLiteral("Деньги игрока")),
        // The buttons lie over everything but the strips. "Уйти." reaches 15 twips past the
        // window's right edge.
        button(TableButton::Hit, 240, QStringLiteral("Ещё одну карту."),
               QStringLiteral("Hit: ещё карту")),
        button(TableButton::Stay, 1680, QStringLiteral("Хватит. Ходит дилер."),
               QStringLiteral("Stay: хватит")),
        button(TableButton::Double, 3120, QStringLiteral("Одну карту и ходит дилер"),
               QStringLiteral("Double: удвоить ставку")),
        button(TableButton::Split, 4560, QStringLiteral("Разбиение на пару"),
               QStringLiteral("Split: разбить пару")),
        button(TableButton::Surrender, 6000, QStringLiteral("Сдаться."),
               QStringLiteral("Surrender: сдаться"))
            .font(QStringLiteral("Times New Roman"), 9.75),
        button(TableButton::Leave, 10440, QString(), QStringLiteral("Уйти из-за стола")),
    };
    // The strips lie over everything else.
    for (int i = 1; i <= table_layout::kStripCount; ++i)
        rows.push_back(strip(i));
    std::vector<ControlPlace> places;
    for (const Row& row : rows)
        places.push_back(row.place);
    return places;
}

} // namespace

const std::vector<ControlPlace>& controlPlaces()
{
    // Nothing changes the list once it is made, so the reference and the places in it stay valid
    // while the program runs.
    static const std::vector<ControlPlace> places = makePlaces();
    return places;
}

} // namespace table_window_layout
