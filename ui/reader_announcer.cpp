#include "reader_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The notification has no name of its own: a screen reader speaks, shows in braille and keeps
// the text of the label inside, and leaves out a label that only repeats the name.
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
            return QString();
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
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("ReaderAnnouncerText"));
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Written in no colour, in the notification's one pixel: nothing of it shows.
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, Qt::transparent);
    text_->setPalette(palette);
    text_->setGeometry(0, 0, 1, 1);
    setParent(parent);
    setGeometry(0, 0, 1, 1);
    hide();
}

void ReaderAnnouncer::announce(const QString& sentence)
{
    sentence_ = sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    text_->setText(sentence);
    QAccessibleAnnouncementEvent event(parentWidget(), sentence);
    QAccessible::updateAccessibility(&event);
#else
    // The label changes while hidden, where a screen reader takes no notice of it.
    hide();
    text_->setText(sentence);
    show();
#endif
    emit announced(sentence);
}
