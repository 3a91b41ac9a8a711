// Interface only: the implementation comes with the engine.
#pragma once

#include <string>

/// Shows one screen at a time and changes screens by alias.
class RG_ScreenManager {
public:
    virtual ~RG_ScreenManager() = default;
    /// Changes to the screen registered under the alias; the number is ignored.
    virtual void changeScreen(const std::string& alias, int ignored = 0) {
        (void)alias;
        (void)ignored;
    }
    /// `changeScreen` to the default screen, the login screen.
    virtual void goToDefaultScreen(int ignored = 0) { (void)ignored; }
    /// The alias of the current screen; "" while there is none.
    virtual std::string currentAlias() const { return {}; }
};
