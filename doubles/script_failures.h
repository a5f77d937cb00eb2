#pragma once

#include <QString>
#include <QStringList>

// What the scripted doubles met that their scripts did not foresee, and what the table fixture
// could not set up. A double that meets such a thing answers as a player who declines would, so
// that play unwinds normally, and reports it here; a test's cleanup() takes the reports and fails
// that test alone (MIRTAVO_VERIFY_SCRIPTS_FOLLOWED in tests/support/scripts_followed.h).
void reportScriptFailure(const QString& failure);
// The reports since the last call, oldest first; the list is empty afterwards.
QStringList takeScriptFailures();
