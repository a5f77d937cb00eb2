#pragma once

#include "services/screens.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

// The screens as top-level windows. Each screen is made by its factory when shown while not
// loaded; its constructor is its load handler.
class ScreenManager : public Screens
{
public:
    using Factory = std::function<QWidget*()>;

    void setFactory(Screen screen, Factory factory);

    void showScreen(Screen screen) override;
    void closeScreen(Screen screen) override;
    void endProgram() override;

    // The loaded window of a screen, or nullptr.
    QWidget* window(Screen screen) const;

private:
    std::map<Screen, Factory> factories_;
    std::map<Screen, QPointer<QWidget>> windows_;
};
