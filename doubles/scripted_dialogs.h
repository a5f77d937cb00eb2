#pragma once

#include "services/dialogs.h"

#include <QString>
#include <deque>
#include <vector>

// Answers each dialog from a script, in order, and records every dialog it was asked.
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

    // Answers for the next dialogs: "yes", "no", "ok" or "cancel" for any dialog, or the text
    // to type into a prompt or the file to choose. "cancel" gives "" for prompts and files and
    // No for questions.
    void answer(const QString& reply) { replies_.push_back(reply); }
    bool exhausted() const { return replies_.empty(); }
    std::size_t pending() const { return replies_.size(); }

    const std::vector<Record>& log() const { return log_; }
    void clearLog() { log_.clear(); }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;

private:
    QString nextReply(Kind kind, const QString& text);

    std::deque<QString> replies_;
    std::vector<Record> log_;
};
