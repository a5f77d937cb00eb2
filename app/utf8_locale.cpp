#include "utf8_locale.h"

#include <QByteArray>
#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace {

bool inUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return qstricmp(codeset, "UTF-8") == 0 || qstricmp(codeset, "utf8") == 0;
}

} // namespace

void useUtf8LocaleWhereNoneIsSet()
{
    if (!std::setlocale(LC_ALL, ""))
        return;
    if (inUtf8())
        return;
    const QByteArray characters = std::setlocale(LC_CTYPE, nullptr);
    if (characters != "C" && characters != "POSIX")
        return;
    const char* kUtf8 = "C.UTF-8";
    if (!std::setlocale(LC_CTYPE, kUtf8))
        return;
    // LC_ALL stands over every other variable.
    qputenv(qEnvironmentVariableIsEmpty("LC_ALL") ? "LC_CTYPE" : "LC_ALL", kUtf8);
}
