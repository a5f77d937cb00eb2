#include "utf8_locale.h"

#include <QByteArray>
#include <clocale>
#include <langinfo.h>

namespace {

constexpr const char* kUtf8Locale = "C.UTF-8";

bool inUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}

} // namespace

void useUtf8LocaleWhereNoneIsSet()
{
    // A locale named but not installed leaves "C" in force.
    std::setlocale(LC_ALL, "");
    if (inUtf8())
        return;
    const QByteArray characters = std::setlocale(LC_CTYPE, nullptr);
    if (characters != "C" && characters != "POSIX")
        return;
    if (!std::setlocale(LC_CTYPE, kUtf8Locale))
        return;
    // LC_ALL stands over every other variable.
    qputenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", kUtf8Locale);
}
