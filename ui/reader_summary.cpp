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
        const auto* summary = static_cast<const ReaderSummary*>(widget());
        if (kind == QAccessible::Name)
            return summary->sentence().isEmpty() ? summary->restingName() : summary->sentence();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }
};

QAccessibleInterface* summaryFactory(const QString& className, QObject* object)
{
    auto* summary = qobject_cast<ReaderSummary*>(object);
    if (summary && className == QLatin1String(ReaderSummary::staticMetaObject.className()))
        return new SummaryAccessible(summary);
    return nullptr;
}

} // namespace

ReaderSummary::ReaderSummary(const QString& restingName, QWidget* parent)
    : QWidget(parent), restingName_(restingName)
{
    static const bool installed = [] {
        QAccessible::installFactory(summaryFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}
