/*
 * Makes a screen's window on first show, then reuses it until it is closed or destroyed.
 */
#include "screen_manager.h"

#include <QCoreApplication>

void ScreenManager::setFactory(Screen screen, Factory factory)
{
    factories_[screen] = std::move(factory);
}

void ScreenManager::showScreen(Screen screen)
{
    // Indexing adds a null entry for a new screen, and a destroyed window's pointer also reads
    // null, so both cases reach the factory.
    QPointer<QWidget>& window = windows_[screen];
    if (!window) {
        const auto factory = factories_.find(screen);
        if (factory == factories_.end())
            return;
        window = factory->second();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ScreenManager::closeScreen(Screen screen)
{
    const auto found = windows_.find(screen);
    if (found == windows_.end())
        return;
    QPointer<QWidget> window = found->second;
    // Erased before the deferred deletion, so showing this screen again meanwhile builds a fresh
    // window.
    windows_.erase(found);
    if (window) {
        window->hide();
        // Deleted once the running handlers, which may belong to this very window, return.
        window->deleteLater();
    }
}

void ScreenManager::endProgram()
{
    for (auto& [screen, window] : windows_) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    windows_.clear();
    QCoreApplication::quit();
}

QWidget* ScreenManager::window(Screen screen) const
{
    const auto found = windows_.find(screen);
    // A found entry may still hold null.
    return found == windows_.end() ? nullptr : found->second.data();
}
