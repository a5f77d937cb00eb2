#pragma once

#include "core/one_based_array.h"
#include "table/rules/table_driver.h"
#include "table/rules/table_layout.h"
#include "table/rules/table_narrator.h"
#include "table/rules/table_rules.h"
#include "table_window_layout.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class BetArea;
class CutStrip;
class QLabel;
class QMouseEvent;
class QPushButton;
class QTimer;
class ReaderAnnouncer;
class ReaderSummary;

// The window "Стол": its controls mirror the rules' record and every click, key and timer tick
// goes to the rules. Constructing it is the table's load.
class TableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TableWidget(TableServices services, QWidget* parent = nullptr);

    TableRules& rules() { return rules_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createSummary(const table_window_layout::ControlPlace& place);
    void createBetArea(const table_window_layout::ControlPlace& place);
    void createButton(const table_window_layout::ControlPlace& place);
    void createStrip(const table_window_layout::ControlPlace& place);
    bool isFirstReceiver(const QObject* watched, const QEvent* key);
    // The strip shown at a point of the client area, if any.
    CutStrip* stripAt(QPoint at) const;
    // Whether a mouse event sent to the receiver belongs to a strip, which then has it.
    bool takeStripPress(const QWidget* receiver, QMouseEvent* event);
    // A mouse-down on the table at a point of its client area.
    void mouseDown(QPoint at);
    // Runs one event of the window through the driver, then shows the result.
    template <typename Handler> void forward(Handler handler);
    // Shows the rules' record: as an event ends (the window's handler returns), or as the rules
    // begin to wait for the player or open a dialog.
    void sync(TableNarrator::Moment moment = TableNarrator::Moment::EventEnds);
    QLabel* label(table_window_layout::TableLabel which) const
    {
        return labels_[std::size_t(which)];
    }
    TableScene scene() const;
    // Brings the focus to rest on the summary with the narrator's sentence, once for each move.
    void moveFocus();
    void showCardBack(bool covered);

    const SharedState& shared_;
    TableRules rules_;
    TableDriver driver_;
    TableNarrator narrator_;
    // The card back, read once.
    QPixmap back_;

    ReaderSummary* summary_ = nullptr; // "Сводка"
    std::array<QPushButton*, kTableButtonCount> buttons_{};
    std::array<bool, kTableButtonCount> shownRed_{};
    std::array<QString, kTableButtonCount> toolTips_;
    OneBasedArray<QLabel*, kCardSlots> dealerCards_; // "КартаДиллера"
    OneBasedArray<QLabel*, kCardSlots> playerCards_; // "Карта_Игрока"
    OneBasedArray<CardCode, kCardSlots> shownDealerCards_;
    OneBasedArray<CardCode, kCardSlots> shownPlayerCards_;
    QLabel* cardBack_ = nullptr; // "Рубашка"
    // Label1 to Label7
    std::array<QLabel*, table_window_layout::kTableLabelCount> labels_{};
    BetArea* betArea_ = nullptr; // Shape1
    // Picture1(1) to Picture1(52)
    OneBasedArray<CutStrip*, table_layout::kStripCount> cutStrips_;
    // The controls Tab goes through, in the layout's order.
    std::vector<QWidget*> tabOrder_;
    // The strip the left button went down on, whose release is its click.
    CutStrip* pressedStrip_ = nullptr;
    // The key the table has seen at its control, on its way up to the table itself.
    const QEvent* keyPassingOn_ = nullptr;
    QTimer* bustTimer_ = nullptr;   // Timer2
    QTimer* typingTimer_ = nullptr; // Timer4
    bool typingTimerRunning_ = false;
    // Whether the card back is showing.
    std::optional<bool> cardBackShown_;
    // Tells a sentence where the focus already rests on the summary.
    ReaderAnnouncer* announcer_ = nullptr;
    // The narrator's focus moves made so far, and what they brought while the window was not
    // active.
    int focusMoves_ = 0;
    QString unheard_;

    // Handlers of this window under way, nested ones included, and whether the screens asked
    // to discard the window meanwhile.
    int handlerDepth_ = 0;
    bool deleteDeferred_ = false;
};
