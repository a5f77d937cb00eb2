#pragma once

#include "services/screens.h"

#include <stdexcept>

// The simulated player never leaves the table: any change of screen stops the run.
class BenchScreens : public Screens
{
public:
    void showScreen(Screen /*screen*/) override { Left(); }
    void closeScreen(Screen /*screen*/) override { Left(); }
    void endProgram() override { Left(); }

private:
    [[noreturn]] static void Left()
    {
        throw std::runtime_error("the simulated player left the table");
    }
};
