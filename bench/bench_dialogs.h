#pragma once

#include "services/dialogs.h"

#include <QString>

// The simulated player's answers: the same stake every hand and No to the insurance. Any other
// dialog means play went somewhere the simulation does not expect, and stops the run.
class BenchDialogs : public Dialogs
{
public:
    explicit BenchDialogs(const QString& stake) : stake_(stake) {}

    qint64 insuranceQuestions() const { return insuranceQuestions_; }

    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    QString prompt(const QString& text, const QString& title) override;
    QString openFile(const QString& title, const QString& filter) override;

private:
    QString stake_;
    qint64 insuranceQuestions_ = 0;
};
