#include "scripted_dialogs.h"

#include "script_error.h"

namespace {

const QString kCancel = QStringLiteral("cancel");

} // namespace

QString ScriptedDialogs::nextReply(Kind kind, const QString& text)
{
    if (replies_.empty()) {
        const char* what = kind == Kind::Message  ? "message"
                           : kind == Kind::Prompt ? "prompt"
                                                  : "file dialog";
        throw ScriptError(std::string("no answer scripted for the ") + what + ": " +
                          text.toStdString());
    }
    QString reply = replies_.front();
    replies_.pop_front();
    return reply;
}

MessageAnswer ScriptedDialogs::message(const QString& text, MessageButtons buttons,
                                       MessageIcon icon, const QString& title)
{
    const QString reply = nextReply(Kind::Message, text);
    MessageAnswer answer = MessageAnswer::Ok;
    QString recorded = QStringLiteral("ok");
    if (buttons == MessageButtons::YesNo) {
        const bool yes = reply == QLatin1String("yes");
        answer = yes ? MessageAnswer::Yes : MessageAnswer::No;
        recorded = yes ? QStringLiteral("yes") : QStringLiteral("no");
    }
    log_.push_back(
        {Kind::Message, text, title.isEmpty() ? kProgramTitle : title, recorded, buttons, icon});
    return answer;
}

QString ScriptedDialogs::prompt(const QString& text, const QString& title)
{
    QString reply = nextReply(Kind::Prompt, text);
    if (reply == kCancel)
        reply.clear();
    log_.push_back({Kind::Prompt, text, title.isEmpty() ? kProgramTitle : title, reply,
                    MessageButtons::Ok, MessageIcon::None});
    return reply;
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter)
{
    Q_UNUSED(filter);
    QString reply = nextReply(Kind::OpenFile, title);
    if (reply == kCancel)
        reply.clear();
    log_.push_back({Kind::OpenFile, filter, title, reply, MessageButtons::Ok, MessageIcon::None});
    return reply;
}
