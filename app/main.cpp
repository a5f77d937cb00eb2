#include "app/command_line.h"
#include "app/game.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    if (const std::optional<int> refused = RefuseUnknownArguments(argc, argv))
        return *refused;
    return RunGame(argc, argv);
}
