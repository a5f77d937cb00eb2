#pragma once

#include <QString>

// Why a file could not be written or removed, in Russian words that follow a colon in a message
// ("на диске не осталось места"). error is the errno of the failed call; a number without words of
// its own gives systemText, the system's own description, or the system's text for the number.
QString fileFailureReason(int error, const QString& systemText);

// A Russian stand-in for the system's text of an error number without words of its own.
QString systemErrorNumberText(int error);
