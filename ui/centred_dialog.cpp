#include "centred_dialog.h"

#include <QScreen>
#include <QWidget>
#include <optional>

namespace {

// One window manager frames the game's dialogs alike, but for the handles it may give those
// whose size can change.
std::optional<QMargins>& lastDialogFrame(const QWidget& dialog)
{
    static std::optional<QMargins> fixed;
    static std::optional<QMargins> sizable;
    return dialog.minimumSize() == dialog.maximumSize() ? fixed : sizable;
}

QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

const QWidget* ownerOf(const QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    return parent && parent->window()->isVisible() ? parent->window() : nullptr;
}

// Where the frame lies over the owner's, kept on the owner's screen as Qt keeps it.
QRect frameOverOwner(const QWidget& dialog, const QWidget& owner, const QMargins& frame)
{
    QRect placed(QPoint(), dialog.size().grownBy(frame));
    placed.moveCenter(owner.frameGeometry().center());
    const QRect screen = owner.screen()->availableGeometry();
    if (placed.right() > screen.right())
        placed.moveRight(screen.right());
    if (placed.left() < screen.left())
        placed.moveLeft(screen.left());
    if (placed.bottom() > screen.bottom())
        placed.moveBottom(screen.bottom());
    if (placed.top() < screen.top())
        placed.moveTop(screen.top());
    return placed;
}

} // namespace

void centreBeforeFraming(QWidget& dialog)
{
    const QWidget* owner = ownerOf(dialog);
    if (!owner)
        return;
    const QMargins frame = lastDialogFrame(dialog).value_or(frameOf(*owner));
    // Not yet framed, the window is placed by its client area.
    dialog.setGeometry(frameOverOwner(dialog, *owner, frame).marginsRemoved(frame));
}

void centreOnceFramed(QWidget& dialog)
{
    const QMargins frame = frameOf(dialog);
    if (frame.isNull())
        return;
    lastDialogFrame(dialog) = frame;
    const QWidget* owner = ownerOf(dialog);
    if (!owner)
        return;
    // Framed, it is placed by its frame.
    const QRect placed = frameOverOwner(dialog, *owner, frame);
    if (placed.topLeft() != dialog.frameGeometry().topLeft())
        dialog.move(placed.topLeft());
}
