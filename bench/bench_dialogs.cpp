/*
 * Plays the simulated player's part in dialogs, telling the expected ones by their table_texts
 * wording and throwing on others.
 */
#include "bench_dialogs.h"

#include "table/rules/table_texts.h"

#include <stdexcept>

namespace {

[[noreturn]] void unexpected(const char* kind, const QString& text)
{
    throw std::runtime_error(std::string("unexpected ") + kind + ": " + text.toStdString());
}

} // namespace

MessageAnswer BenchDialogs::message(const QString& text, MessageButtons buttons,
                                    MessageIcon /*icon*/, const QString& title)
{
    // Both the buttons and the title must match before the question counts as insurance.
    if (buttons != MessageButtons::YesNo || title != table_texts::kInsuranceTitle)
        unexpected("message", text);
    ++insuranceQuestions_;
    return MessageAnswer::No;
}

QString BenchDialogs::prompt(const QString& text, const QString& /*title*/)
{
    if (text != table_texts::kBetPrompt)
        unexpected("prompt", text);
    return stake_;
}

QString BenchDialogs::openFile(const QString& title, const QString& /*filter*/)
{
    // No return is needed, since unexpected always throws.
    unexpected("file dialog", title);
}
