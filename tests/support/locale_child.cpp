// A child for the command-line test: takes the game's locale as a start does, makes the
// application object, and prints the character set it then runs in.

#include "app/utf8_locale.h"

#include <QCoreApplication>
#include <cstdio>
#include <langinfo.h>

int main(int argc, char* argv[])
{
    useUtf8LocaleWhereNoneIsSet();
    const QCoreApplication app(argc, argv);
    std::printf("%s\n", nl_langinfo(CODESET));
    return 0;
}
