/*
 * Stores the role as a property on the widget, which an accessibility factory reads when Qt builds
 * that widget's interface.
 */
#include "reader_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

const char kRoleProperty[] = "mirtavoReaderRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    const QVariant role = object->property(kRoleProperty);
    // Null hands the object on to the factories installed earlier, so controls without the
    // property keep their usual role.
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setReaderRole(QWidget* widget, QAccessible::Role role)
{
    // Factories installed later are asked first, so this one comes before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}
