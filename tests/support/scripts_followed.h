#pragma once

#include "doubles/script_failures.h"

#include <QStringList>
#include <QTest>

// In a test class's cleanup(): fails the test function that just ran, which QtTest names with
// its data row, when a scripted double met a dialog or a wait its script did not foresee. The
// double has already answered as a player who declines would, so the test that went wrong fails
// alone and the others still run.
#define MIRTAVO_VERIFY_SCRIPTS_FOLLOWED()                                                          \
    do {                                                                                           \
        const QStringList failures = takeScriptFailures();                                         \
        if (!failures.isEmpty())                                                                   \
            QFAIL(qPrintable(failures.join(QStringLiteral("; "))));                                \
    } while (false)
