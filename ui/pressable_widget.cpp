/*
 * Turns Space, Return, Enter and a screen reader's press action into one clicked signal.
 * Constructing the first control installs an accessibility factory, which Qt asks when it needs an
 * interface; that interface calls back into press(). Focus changes only schedule a repaint.
 */
#include "pressable_widget.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// A screen reader meets the control as a button and may press it.
class PressableAccessible : public QAccessibleWidget
{
public:
    explicit PressableAccessible(PressableWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    // The window's Tab order reaches it, though Qt's own focus chain does not.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }

    void doAction(const QString& name) override
    {
        // While disabled, the press goes to the base class instead, in step with actionNames,
        // which then adds no press.
        if (name == pressAction() && widget()->isEnabled())
            static_cast<PressableWidget*>(widget())->press();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* makePressableAccessible(const QString& className, QObject* object)
{
    // Qt asks again with each base class's name, so a subclass matches here once its own name
    // yields no interface.
    auto* widget = qobject_cast<PressableWidget*>(object);
    if (widget && className == QLatin1String(PressableWidget::staticMetaObject.className()))
        return new PressableAccessible(widget);
    return nullptr;
}

} // namespace

PressableWidget::PressableWidget(QWidget* parent) : QWidget(parent)
{
    // The static initialiser runs once, however many controls are made.
    static const bool installed = [] {
        QAccessible::installFactory(makePressableAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void PressableWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Repeats of a held key are accepted too, so they don't reach the parent, but one hold
        // gives one click.
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The focus shows in the control's own painting.
void PressableWidget::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void PressableWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
