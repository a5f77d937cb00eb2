/*
 * Checks the arguments before answering any of them, so --help beside an unknown option is refused
 * with exit code 2.
 */
#include "app/command_line.h"
#include "app/file_size_limit.h"
#include "app/game.h"

int main(int argc, char* argv[])
{
    letWritesPastFileSizeLimitFail();
    if (const std::optional<int> refused = refuseUnknownArguments(argc, argv))
        return *refused;
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;
    return runGame(argc, argv);
}
