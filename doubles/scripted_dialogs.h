#pragma once

#include "services/dialogs.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

// Answers each dialog from a script, in order, and records every dialog it was asked. A dialog
// the script did not foresee (none left, another kind, another text) is answered as a player
// who declines would (No, Cancel, no file), so that play unwinds; the first such dialog is kept
// as failure() and reported to the test (script_failures.h).
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind
    {
        Message,
        Prompt,
        OpenFile
    };

    struct Record
    {
        Kind kind;
        QString text;
        QString title;
        QString answer; // "ok", "yes", "no", or the text typed or file chosen
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
    };

    // The next dialog must be of this kind and show `part` in its text or its title (any text
    // when `part` is empty), and gets `reply`: "yes", "no" or "ok" for a message, the text to
    // type into a prompt or the file to choose, or "cancel" ("" for prompts and files, No for
    // questions).
    void expect(Kind kind, const QString& part, const QString& reply);
    void expectMessage(const QString& part, const QString& reply = QStringLiteral("ok"))
    {
        expect(Kind::Message, part, reply);
    }
    void expectPrompt(const QString& part, const QString& reply)
    {
        expect(Kind::Prompt, part, reply);
    }
    void expectOpenFile(const QString& part, const QString& reply)
    {
        expect(Kind::OpenFile, part, reply);
    }
    // The reply for the next dialog, whatever it is.
    void answer(const QString& reply);

    bool exhausted() const { return script_.empty(); }
    std::size_t pending() const { return script_.size(); }
    // The first dialog that went against the script, said in words; "" while none has.
    const QString& failure() const { return failure_; }

    const std::vector<Record>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;

private:
    struct Expectation
    {
        std::optional<Kind> kind; // none: any dialog, whatever it shows
        QString part;
        QString reply;
    };

    // The reply the script gives this dialog, or "cancel" when it did not foresee it.
    QString nextReply(Kind kind, const QString& text, const QString& title);
    void fail(const QString& failure);

    std::deque<Expectation> script_;
    std::vector<Record> log_;
    QString failure_;
};

// The word for a kind of dialog, "message", "prompt" or "file": the failures say it, and the
// replay's state lines give it as each dialog's kind.
QString dialogKindName(ScriptedDialogs::Kind kind);
