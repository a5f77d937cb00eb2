/*
 * Keeps the reports in one list shared by the whole process; taking them swaps in an empty list,
 * so none is handed out twice.
 */
#include "script_failures.h"

#include <utility>

namespace {

QStringList& reports()
{
    static QStringList reports;
    return reports;
}

} // namespace

void reportScriptFailure(const QString& failure)
{
    reports().append(failure);
}

QStringList takeScriptFailures()
{
    return std::exchange(reports(), QStringList());
}
