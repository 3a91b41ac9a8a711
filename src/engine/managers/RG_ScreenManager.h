#pragma once

#include <memory>
#include <string>
#include <vector>

class RG_Screen;
class RG_ScreenTransition;
namespace platform {
class Event;
class Sprite;
class Timeline;
}  // namespace platform

/// Knows every screen by its alias, keeps the current one in its container and on the
/// updater, and changes screens by playing the transition of the screen being left.
///
/// A change asked for while another is under way never throws and never leaves two screens
/// listening: the running hide goes on, and when it completes the latest target becomes
/// current and shows; a screen asked for in between is never shown. One asked for while
/// the new screen shows follows once that show has completed.
class RG_ScreenManager {
public:
    /// The alias of the default screen; empty until the application root sets it.
    static inline std::string DEFAULT_SCREEN;

    /// `container`: where the current screen is shown (the middle layer).
    explicit RG_ScreenManager(platform::Sprite& container);
    virtual ~RG_ScreenManager();

    const std::vector<RG_Screen*>& screens() const { return screens_; }

    /// Null until the first change.
    RG_Screen* currentScreen() const { return current_; }
    /// Takes the current screen off the updater and the display and detaches its listeners,
    /// then puts `screen` on both. Throws "current screen could not be null" for null.
    void setCurrentScreen(RG_Screen* screen);
    /// The screen a change under way leads to, or null.
    RG_Screen* nextScreen() const { return next_; }

    /// A null screen is ignored; a registered one only traces a warning; an alias another
    /// screen bears throws.
    void registerScreen(RG_Screen* screen, const std::string& alias);
    RG_Screen* getScreen(const std::string& alias) const;

    /// Changes to the screen under `alias` (the number is ignored). Throws "current screen
    /// could not be null" for an alias that no screen bears.
    virtual void changeScreen(const std::string& alias, int ignored = 0);
    virtual void changeScreen(RG_Screen* screen, int ignored = 0);
    virtual void goToDefaultScreen(int ignored = 0);

    /// The alias of the current screen; "" while there is none.
    virtual std::string currentAlias() const;

private:
    RG_Screen* resolve(RG_Screen* screen) const;
    void begin(RG_Screen* target);
    void screenUpdate();
    void onTransitionDone(platform::Event& event);
    void finishChange();

    platform::Sprite& container_;
    std::vector<RG_Screen*> screens_;
    RG_Screen* current_ = nullptr;
    RG_Screen* next_ = nullptr;
    /// The transition of the change under way, from its start to the end of its show.
    RG_ScreenTransition* running_ = nullptr;
    /// The life of the screen that owns `running_`: the screens may be destroyed first.
    std::weak_ptr<void> runningOwner_;
    /// The show of a target that took over during the hide, played instead of the
    /// transition's show phase.
    std::shared_ptr<platform::Timeline> takeOverShow_;
    bool takingOver_ = false;  ///< From the take-over until that show has completed.
    /// The latest target asked for while the new screen showed.
    RG_Screen* pending_ = nullptr;
};
