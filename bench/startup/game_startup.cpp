// The game itself, up to the first paint of its start screen.

#include "app/game.h"
#include "first_paint_probe.h"

int main(int argc, char* argv[])
{
    return runGame(argc, argv, reportFirstPaint);
}
