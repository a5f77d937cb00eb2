/*
 * Each dialog call asks nextReply for the front entry of the script, turns the reply into the
 * answer its caller gets, and logs what was shown together with that answer. A dialog that does
 * not fit its entry goes through fail and gets the cancel reply, so it is logged like any other.
 */
#include "scripted_dialogs.h"

#include "script_failures.h"

namespace {

const QString kCancel = QStringLiteral("cancel");

} // namespace

QString dialogKindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return QStringLiteral("message");
    case ScriptedDialogs::Kind::Prompt:
        return QStringLiteral("prompt");
    // Leaves the switch for the last return, so that every path gives a word.
    case ScriptedDialogs::Kind::OpenFile:
        break;
    }
    return QStringLiteral("file");
}

void ScriptedDialogs::expect(Kind kind, const QString& part, const QString& reply)
{
    script_.push_back({kind, part, reply});
}

void ScriptedDialogs::answer(const QString& reply)
{
    script_.push_back({std::nullopt, QString(), reply});
}

QString ScriptedDialogs::nextReply(Kind kind, const QString& text, const QString& title)
{
    // A file dialog is told by its title, the others by their text.
    const QString& shown = kind == Kind::OpenFile ? title : text;
    if (script_.empty()) {
        fail(QStringLiteral("no answer scripted for the %1: %2").arg(dialogKindName(kind), shown));
        return kCancel;
    }
    // Taken off before it is checked, so a mismatch uses it up too: if a message opens where a
    // prompt was expected, the prompt that follows is held against the next entry.
    const Expectation expected = script_.front();
    script_.pop_front();
    if (!expected.kind)
        return expected.reply;
    if (*expected.kind != kind) {
        fail(QStringLiteral("a %1 showing \"%2\" was expected, but a %3 opened: %4")
                 .arg(dialogKindName(*expected.kind), expected.part, dialogKindName(kind), shown));
        return kCancel;
    }
    // Either place will do. For a file dialog the text is its filter, so a part found there
    // matches as well.
    if (!text.contains(expected.part) && !title.contains(expected.part)) {
        fail(QStringLiteral("a %1 showing \"%2\" was expected, but it showed: %3 (title %4)")
                 .arg(dialogKindName(kind), expected.part, text, title));
        return kCancel;
    }
    return expected.reply;
}

void ScriptedDialogs::fail(const QString& failure)
{
    // One unforeseen dialog can put the rest of the script out of step, so only the first failure
    // is kept and reported; later ones may just follow from it.
    if (!failure_.isEmpty())
        return;
    failure_ = failure;
    reportScriptFailure(QStringLiteral("scripted dialogs: ") + failure);
}

MessageAnswer ScriptedDialogs::message(const QString& text, MessageButtons buttons,
                                       MessageIcon icon, const QString& title)
{
    // The default title is filled in before matching, so a script can expect it and the log holds
    // the title as shown.
    const QString shownTitle = title.isEmpty() ? kProgramTitle : title;
    const QString reply = nextReply(Kind::Message, text, shownTitle);
    // Without Yes and No buttons the answer is Ok whatever the reply, cancel included.
    MessageAnswer answer = MessageAnswer::Ok;
    QString recorded = QStringLiteral("ok");
    if (buttons == MessageButtons::YesNo) {
        // Only the exact word "yes" accepts; "ok", "cancel" or a misspelt reply all count as No.
        const bool yes = reply == QLatin1String("yes");
        answer = yes ? MessageAnswer::Yes : MessageAnswer::No;
        recorded = yes ? QStringLiteral("yes") : QStringLiteral("no");
    }
    log_.push_back({Kind::Message, text, shownTitle, recorded, buttons, icon});
    return answer;
}

QString ScriptedDialogs::prompt(const QString& text, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? kProgramTitle : title;
    QString reply = nextReply(Kind::Prompt, text, shownTitle);
    // Cancelling gives empty text, so a script cannot have the word "cancel" itself typed in.
    if (reply == kCancel)
        reply.clear();
    log_.push_back({Kind::Prompt, text, shownTitle, reply, MessageButtons::Ok, MessageIcon::None});
    return reply;
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter)
{
    // The filter stands in for the text, here and in the log. An empty title stays empty, unlike
    // in the other two dialogs.
    QString reply = nextReply(Kind::OpenFile, filter, title);
    if (reply == kCancel)
        reply.clear();
    log_.push_back({Kind::OpenFile, filter, title, reply, MessageButtons::Ok, MessageIcon::None});
    return reply;
}
