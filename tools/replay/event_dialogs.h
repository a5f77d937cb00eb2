#pragma once

#include "doubles/scripted_dialogs.h"
#include "services/dialogs.h"

#include <functional>

// Answers every dialog from the script's queue, as the tests do, and hands each dialog, as
// recorded, to whoever listens: the replay puts it on the event that opened it.
class EventDialogs : public Dialogs
{
public:
    using Listener = std::function<void(const ScriptedDialogs::Record&)>;

    explicit EventDialogs(Listener opened) : opened_(std::move(opened)) {}

    // The answer for the next dialog that opens.
    void answer(const QString& reply) { script_.answer(reply); }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;

private:
    // Hands the dialog just answered to the listener, or ends the replay when it had no answer.
    void opened();

    ScriptedDialogs script_;
    Listener opened_;
};
