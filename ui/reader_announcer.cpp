#include "reader_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The notification tells its sentence as its name without a name change event, which the
// screen reader would not take either.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(ReaderAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ReaderAnnouncer*>(widget())->sentence();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("ReaderAnnouncer") && object->isWidgetType())
        return new NotificationAccessible(static_cast<ReaderAnnouncer*>(object));
    return nullptr;
}

} // namespace

ReaderAnnouncer::ReaderAnnouncer(QWidget* parent)
{
    // Factories installed later are asked first, so this one comes after Qt's own. The control
    // joins its window only then: its interface is made once, as it is first asked for.
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("ReaderAnnouncer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setParent(parent);
    setGeometry(0, 0, 1, 1);
    hide();
}

void ReaderAnnouncer::announce(const QString& sentence)
{
    sentence_ = sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(parentWidget(), sentence);
    QAccessible::updateAccessibility(&event);
#else
    hide();
    show();
#endif
}
