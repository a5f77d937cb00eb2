#pragma once

#include <QEvent>
#include <QShowEvent>
#include <QTimer>

class QWidget;

// Places a dialog about to map so that the middle of its frame lies on the middle of its
// owner's frame. Qt centres the client area, and before the window manager has framed the
// dialog it takes the client's place for the frame's, which leaves the dialog a title bar
// higher than its owner. The dialog's frame is foreseen from the last dialog of its kind
// framed, or from the owner's for the first.
void centreBeforeFraming(QWidget& dialog);

// Once the window manager has framed the dialog: remembers its frame for the next dialog, and
// moves it where the frame differs from the one foreseen (the owner may be a tool window with a
// smaller title bar). Nothing is done while the dialog has no frame yet.
void centreOnceFramed(QWidget& dialog);

// A Qt dialog placed over its owner by the two steps above.
template <typename Dialog> class CentredDialog : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        // A message box takes its size here, and Qt places the dialog its own way.
        Dialog::showEvent(event);
        if (!event->spontaneous()) {
            centreBeforeFraming(*this);
            framed_ = false;
        }
    }

    bool event(QEvent* event) override
    {
        // The window manager frames a dialog about as it is first painted, and may place it its
        // own way just after: the dialog is looked at again for a moment.
        if (event->type() == QEvent::Paint && !framed_) {
            framed_ = true;
            keepCentred(kFrameChecks);
        }
        return Dialog::event(event);
    }

private:
    static constexpr int kFrameChecks = 25;
    static constexpr int kFrameCheckMs = 20;

    void keepCentred(int checksLeft)
    {
        centreOnceFramed(*this);
        if (checksLeft > 0)
            QTimer::singleShot(kFrameCheckMs, this,
                               [this, checksLeft] { keepCentred(checksLeft - 1); });
    }

    bool framed_ = true;
};
