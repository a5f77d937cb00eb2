#include "command_line.h"

#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

const char* const kUsage = "Использование: mirtavo [-h | --help | --version]\n";
const char* const kHelp = "Карточная игра «двадцать одно» против дилера.\n"
                          "\n"
                          "  -h, --help  показать эту справку и выйти\n"
                          "  --version   показать название и версию игры и выйти\n"
                          "\n"
                          "Принимаются и параметры Qt, например -platform или -style.\n"
                          "Установленная игра хранит игроков и рубашку в папке данных\n"
                          "пользователя: ~/.local/share/mirtavo.\n";

// The options Qt documents for every Qt Widgets program (QGuiApplication's, X11's and
// QApplication's), which it also takes with two dashes. These take the next argument as value,
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
// these take none,
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount"};
// and these carry it after an equals sign.
constexpr std::string_view kQtOptionsWithSign[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

template <typename Names> bool contains(const Names& names, std::string_view option)
{
    return std::find(std::begin(names), std::end(names), option) != std::end(names);
}

bool isHelpOrVersion(std::string_view argument)
{
    return argument == "--help" || argument == "-h" || argument == "--version";
}

// How many arguments the Qt option at argument takes up, its value included; 0 when it is none.
int qtOptionLength(std::string_view argument)
{
    std::string_view option = argument;
    if (option.substr(0, 2) == "--")
        option.remove_prefix(1);
    if (contains(kQtOptionsWithValue, option))
        return 2;
    if (contains(kQtFlags, option))
        return 1;
    const bool withSign = std::any_of(std::begin(kQtOptionsWithSign), std::end(kQtOptionsWithSign),
                                      [option](std::string_view prefix) {
                                          return option.size() > prefix.size() &&
                                                 option.substr(0, prefix.size()) == prefix;
                                      });
    return withSign ? 1 : 0;
}

// The argument as the message quotes it: a very long one only by its start.
QString quoted(const QString& argument)
{
    constexpr int kShownCharacters = 40;
    if (argument.size() <= kShownCharacters)
        return argument;
    QString start = argument.left(kShownCharacters);
    if (start.back().isHighSurrogate())
        start.chop(1);
    return start + QStringLiteral("…");
}

// The text says why, and names the argument; the usage and the way to the help follow.
int refuse(const QString& text, const QString& argument)
{
    QTextStream(stderr) << QStringLiteral("mirtavo: ") << text.arg(quoted(argument))
                        << QLatin1Char('\n') << kUsage << "Справка: mirtavo --help\n";
    return kUsageError;
}

int refuseUnknown(const QString& argument)
{
    return refuse(QStringLiteral("неизвестный параметр «%1»"), argument);
}

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QTextStream(stdout) << kUsage << kHelp;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << "Mirtavo " MIRTAVO_VERSION "\n";
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> refuseUnknownArguments(int argc, char* argv[])
{
    for (int i = 1; i < argc;) {
        const int length = isHelpOrVersion(argv[i]) ? 1 : qtOptionLength(argv[i]);
        if (length == 0)
            return refuseUnknown(QString::fromLocal8Bit(argv[i]));
        if (i + length > argc)
            return refuse(QStringLiteral("у параметра «%1» нет значения"),
                          QString::fromLocal8Bit(argv[i]));
        i += length;
    }
    return std::nullopt;
}

std::optional<int> refuseLeftoverArguments(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return std::nullopt;
    return refuseUnknown(arguments.at(1));
}
