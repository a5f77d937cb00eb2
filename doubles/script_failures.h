#pragma once

#include <QString>
#include <QStringList>

// What the scripted doubles met that their scripts did not foresee. A double that meets such a
// thing answers as a player who declines would, so that play unwinds normally, and reports it
// here; a test's cleanup() takes the reports and fails that test alone (ScriptFailureReport in
// tests/support/script_failure_report.h).
void ReportScriptFailure(const QString& failure);
// The reports since the last call, oldest first; the list is empty afterwards.
QStringList TakeScriptFailures();
