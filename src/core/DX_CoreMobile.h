#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/interfaces/IThemeable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

class RG_Screen;

namespace platform {
class LocalStore;
}

/// A picture that covers the whole logical stage: black until it has a texture, and every
/// texture is drawn at the stage's size.
class DX_StagePicture : public platform::Sprite {
public:
    DX_StagePicture();
    void setTexture(const platform::Texture& texture);
    const platform::Texture& texture() const { return image_.texture(); }

private:
    platform::Quad black_;
    platform::Image image_;
};

/// The application root: what the whole client shares and what happens once a run. Made by
/// the engine when the scene exists; it builds itself in two steps:
///
/// 1. `construct`, when the engine has its start-up assets and dialogs: the stored settings,
///    the theme, muted sound effects, the version check and the window-closing question.
/// 2. When the version check has read the update-properties file (the guest model announces
///    "descriptionWindows"): the splash goes, the backgrounds and the screens are built,
///    the keys are attached and the version gate picks the first screen.
class DX_CoreMobile : public platform::Sprite, public IThemeable {
public:
    static constexpr const char* BACKGROUND_ALT1 = "IMG_BackgroundMenu1";
    static constexpr const char* BACKGROUND_ALT2 = "IMG_BackgroundMenu2";
    static constexpr const char* BACKGROUND_ALT3 = "IMG_BackgroundMenu3";

    // Keys of the store "a".
    static constexpr const char* KEY_EXIST = "exist";
    static constexpr const char* KEY_FIRST_TUTORIAL = "firstTutorial";
    static constexpr const char* KEY_THEME = "theme";
    static constexpr const char* KEY_REMEMBER_ME = "rememberMe";
    static constexpr const char* KEY_REMEMBER_ME_TEXT = "rememberMeText";

    static constexpr const char* THEME_ORIGINAL = "original";
    static constexpr const char* THEME_SPORT = "sport";

    /// The store "a"; open while a root exists.
    static inline platform::LocalStore* SO = nullptr;

    /// The name of the menu background's texture; empty until the screens are built.
    static const std::string& currentBG();
    /// Setting the name it holds changes nothing; another name shows that texture of the
    /// current theme.
    static void setCurrentBG(const std::string& name);
    /// Stores the current theme's name, once the store has been set up.
    static void saveTheme();

    DX_CoreMobile();
    ~DX_CoreMobile() override;

    void applyTheme() override;

    /// The back-key step and its second-key step (which answers an open question no).
    void keyboardHandler(platform::Event& event);
    void keyboardHandler2(platform::Event& event);
    /// The back-key question's yes for a logged-in player: logs out with the state of now,
    /// then exits on the reply.
    void callExit();
    void noButtonHandler();
    void exitGame();
    void closeHandler(platform::Event& event);

    /// The screens, in creation order: login, announcement, main, nickname, update, choose
    /// table, and on the desktop the captcha. Empty until the build step.
    const std::vector<std::unique_ptr<RG_Screen>>& screens() const { return screens_; }
    const DX_StagePicture& background() const { return background_; }
    const DX_StagePicture& foreground() const { return foreground_; }
    static const DX_StagePicture* menuBackground() { return menuBackground_; }

private:
    void onComplete(platform::Event& event);
    void construct();
    void loadGame();
    void initThemes();
    void modelGuestHandler(platform::Event& event);
    void startGame();
    void initBackground();
    void initScreens();
    void versionGate();
    void keyUpHandler(platform::Event& event);

    static inline std::string currentBG_;
    static inline DX_StagePicture* menuBackground_ = nullptr;

    DX_StagePicture background_;
    DX_StagePicture foreground_;
    DX_StagePicture menuBackgroundPicture_;
    std::vector<std::unique_ptr<RG_Screen>> screens_;
    bool started_ = false;
};
