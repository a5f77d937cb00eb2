#pragma once

enum class Screen
{
    Start,    // "Загрузка"
    Table,    // "Стол"
    Settings, // "Настройки"
    Rules     // "Правила_игры"
};

class Screens
{
public:
    virtual ~Screens() = default;

    // Shows a screen without blocking; a screen not loaded is created and loaded first.
    virtual void showScreen(Screen screen) = 0;
    // Discards the screen and its state once the running handlers have returned.
    virtual void closeScreen(Screen screen) = 0;
    // Ends the program at once; nothing is saved.
    virtual void endProgram() = 0;
};
