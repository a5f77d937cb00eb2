#include "script_failures.h"

#include <utility>

namespace {

QStringList& Reports()
{
    static QStringList reports;
    return reports;
}

} // namespace

void ReportScriptFailure(const QString& failure)
{
    Reports().append(failure);
}

QStringList TakeScriptFailures()
{
    return std::exchange(Reports(), QStringList());
}
