#pragma once

#include "services/screens.h"

#include <stdexcept>

// The simulated player never leaves the table: any change of screen stops the run.
class BenchScreens : public Screens
{
public:
    void showScreen(Screen /*screen*/) override { left(); }
    void closeScreen(Screen /*screen*/) override { left(); }
    void endProgram() override { left(); }

private:
    [[noreturn]] static void left()
    {
        throw std::runtime_error("the simulated player left the table");
    }
};
