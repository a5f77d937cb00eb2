#include "command_line.h"

#include <QTextStream>
#include <cstring>

namespace {

constexpr int kUsageError = 2;

const char* const kHelp = "Использование: mirtavo [--help | --version]\n"
                          "Карточная игра «двадцать одно» против дилера.\n"
                          "\n"
                          "  --help     показать эту справку и выйти\n"
                          "  --version  показать название и версию игры и выйти\n"
                          "\n"
                          "Принимаются и параметры Qt, например -platform или -style.\n"
                          "Установленная игра хранит игроков и рубашку в папке данных\n"
                          "пользователя: ~/.local/share/mirtavo.\n";

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            QTextStream(stdout) << kHelp;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << "Mirtavo " MIRTAVO_VERSION "\n";
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftoverArguments(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return std::nullopt;
    QTextStream(stderr) << QStringLiteral("mirtavo: неизвестный параметр «%1»\n"
                                          "Справка: mirtavo --help\n")
                               .arg(arguments.at(1));
    return kUsageError;
}
