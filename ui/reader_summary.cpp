/*
 * Gives a screen reader the held sentence as the name of a focusable status bar, through an
 * accessibility factory that the first ReaderSummary constructed installs.
 */
#include "reader_summary.h"

#include <QAccessibleWidget>

namespace {

// A status bar, which a screen reader also reads on its own command for the window's status.
class SummaryAccessible : public QAccessibleWidget
{
public:
    explicit SummaryAccessible(ReaderSummary* summary)
        : QAccessibleWidget(summary, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString& sentence = static_cast<const ReaderSummary*>(widget())->sentence();
        // While no sentence is held, the name falls back to the one Qt derives from the widget.
        if (kind == QAccessible::Name && !sentence.isEmpty())
            return sentence;
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Qt takes this flag from the focus policy, which is NoFocus here, so it is set by hand.
        state.focusable = true;
        return state;
    }
};

QAccessibleInterface* summaryFactory(const QString& className, QObject* object)
{
    auto* summary = qobject_cast<ReaderSummary*>(object);
    if (summary && className == QLatin1String(ReaderSummary::staticMetaObject.className()))
        return new SummaryAccessible(summary);
    // Null leaves any other object to the remaining factories.
    return nullptr;
}

} // namespace

ReaderSummary::ReaderSummary(QWidget* parent) : QWidget(parent)
{
    // The static initialiser runs once, so further instances install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(summaryFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps Tab and clicks from giving focus; an explicit setFocus still can.
    setFocusPolicy(Qt::NoFocus);
}
