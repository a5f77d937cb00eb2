/*
 * An event filter on a window turns Return or the keypad's Enter, when the key press reaches the
 * window itself, into a click of the enabled push button that holds the focus; other events pass
 * on untouched.
 */
#include "enter_presses_button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class EnterPressesButton : public QObject
{
public:
    explicit EnterPressesButton(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = qobject_cast<QPushButton*>(window_.focusWidget());
        if (!button || button->window() != &window_ || !button->isEnabled())
            return false;
        // A held key repeats: it presses once, as Space does.
        if (!key->isAutoRepeat())
            button->click();
        // Repeats are swallowed too, so a held key travels no further.
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

void pressFocusedButtonOnEnter(QWidget& window)
{
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new EnterPressesButton(window));
}
