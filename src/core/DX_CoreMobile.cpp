/*
 * Starts the client, puts up its backgrounds and screens, and handles the back key, F11 and
 * closing of the window. Control moves through events: the stage's COMPLETE leads to construct,
 * which listens to the guest model and starts the version checks, and the model's announcement
 * then leads to startGame and versionGate. The store pointer, the background name and the menu
 * picture pointer are static, so they can be used without an instance, and the root's lifetime
 * bounds them. Back-key handling swaps two listeners, one that asks and one that answers.
 */
#include "core/DX_CoreMobile.h"

#include <functional>

#include "components/DX_ExitQuestion.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/managers/RG_ScreenManager.h"
#include "managers/DX_ThemeManager.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeServices.h"
#include "platform/storage/LocalStore.h"
#include "platform/window/Window.h"
#include "screens/DX_ScreenAnnouncement.h"
#include "screens/DX_ScreenCaptcha.h"
#include "screens/DX_ScreenChooseTable.h"
#include "screens/DX_ScreenLogin.h"
#include "screens/DX_ScreenMain.h"
#include "screens/DX_ScreenNicknameSetup.h"
#include "screens/DX_ScreenUpdate.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_SportTheme.h"
#include "tools/DX_ScreenList.h"

namespace {

constexpr const char* kStoreName = "a";
constexpr const char* kGuestDescription = "descriptionWindows";

}  // namespace

DX_StagePicture::DX_StagePicture() : black_(RG_Root::screen.width, RG_Root::screen.height, 0x000000) {
    // The black quad is added first, so the image draws above it.
    addChild(black_);
    addChild(image_);
    image_.setVisible(false);
    // The pivot at the centre, placed at the stage's centre.
    setPivot(RG_Root::screen.width / 2, RG_Root::screen.height / 2);
    setPosition(RG_Root::screen.width / 2, RG_Root::screen.height / 2);
}

// Stretches the texture to the stage, without keeping its proportions: one half as wide as the
// stage gets a horizontal scale of 2. A texture with a zero side shows the black quad instead,
// which also keeps the divisions below from dividing by zero.
void DX_StagePicture::setTexture(const platform::Texture& texture) {
    image_.setScale(1);
    image_.setTexture(texture);
    const bool drawn = texture.width() > 0 && texture.height() > 0;
    image_.setVisible(drawn);
    black_.setVisible(!drawn);
    if (drawn) {
        image_.setScaleX(RG_Root::screen.width / texture.width());
        image_.setScaleY(RG_Root::screen.height / texture.height());
    }
}

const std::string& DX_CoreMobile::currentBG() {
    return currentBG_;
}

void DX_CoreMobile::setCurrentBG(const std::string& name) {
    if (name == currentBG_) {
        return;
    }
    // The name is kept even while no menu picture exists; applyTheme reads it later.
    currentBG_ = name;
    if (menuBackground_ != nullptr) {
        menuBackground_->setTexture(currentThemeTexture(name));
    }
}

void DX_CoreMobile::saveTheme() {
    if (SO == nullptr || !SO->flag(KEY_EXIST).value_or(false) || RG_Root::themeManager == nullptr) {
        return;
    }
    // With no current theme an empty name is stored, which initThemes treats as unknown and
    // answers with the original theme.
    SO->set(KEY_THEME, RG_Root::themeManager->themeName().value_or(""));
    SO->flush();
}

DX_CoreMobile::DX_CoreMobile() {
    if (RG_Root::platform != nullptr && RG_Root::platform->stores != nullptr) {
        SO = &RG_Root::platform->stores->open(kStoreName);
    }
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->addEventListener(RG_Root::COMPLETE, this, &DX_CoreMobile::onComplete);
    }
}

DX_CoreMobile::~DX_CoreMobile() {
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeListenersOf(this);
    }
    if (RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelGuest.removeListenersOf(this);
    }
    // The statics outlive this object, and the picture pointer refers to one of its members.
    // Clearing the name matters too: a later root setting the same name would otherwise hit the
    // early return in setCurrentBG and leave its picture untouched.
    SO = nullptr;
    currentBG_.clear();
    menuBackground_ = nullptr;
}

void DX_CoreMobile::onComplete(platform::Event&) {
    construct();
}

void DX_CoreMobile::construct() {
    RG_Root::stage->removeEventListener(RG_Root::COMPLETE, this, &DX_CoreMobile::onComplete);
    DX_MVC& mvc = *RG_Root::MVC;
    // Attached before the version checks start, so that their announcement finds a listener
    // however soon it comes.
    mvc.modelGuest.addEventListener(Model::CHANGE, this, &DX_CoreMobile::modelGuestHandler);
    // Runs before initThemes, which reads the stored theme only once the exist flag is set.
    loadGame();
    initThemes();
    // Every run starts with the sound effects muted, whatever the previous run chose.
    mvc.controllerGameSetting.setSFXMuteness(true);
    // The root joins the themeable objects only in initScreens, so until then the dialog has to be
    // themed by hand.
    if (RG_Root::confirmation != nullptr) {
        RG_Root::confirmation->applyTheme();
    }
    mvc.controllerGuest.checkCurrentVersion();
    mvc.controllerGuest.checkLatestVersion();
    RG_Root::stage->addEventListener(RG_Root::CLOSING, this, &DX_CoreMobile::closeHandler);
}

void DX_CoreMobile::loadGame() {
    if (SO == nullptr) {
        return;
    }
    // First run: the flags are written and the user model keeps its own tutorial value. Later runs
    // pass the stored flag on, and a missing one counts as true.
    if (!SO->flag(KEY_EXIST).value_or(false)) {
        SO->set(KEY_EXIST, true);
        SO->set(KEY_FIRST_TUTORIAL, true);
        SO->flush();
        return;
    }
    RG_Root::MVC->controllerUser.setFirstTutorial(SO->flag(KEY_FIRST_TUTORIAL).value_or(true));
}

void DX_CoreMobile::initThemes() {
    DX_ThemeManager& themes = *RG_Root::themeManager;
    themes.registerTheme(std::make_unique<DX_OriginalTheme>(), THEME_ORIGINAL);
    themes.registerTheme(std::make_unique<DX_SportTheme>(), THEME_SPORT);
    std::string stored;
    if (SO != nullptr && SO->flag(KEY_EXIST).value_or(false)) {
        stored = SO->text(KEY_THEME).value_or("");
    }
    // A stored name that names neither theme (an older build's, or a damaged store) starts
    // the original theme rather than none.
    const bool known = stored == THEME_ORIGINAL || stored == THEME_SPORT;
    themes.changeTheme(known ? stored : THEME_ORIGINAL);
}

void DX_CoreMobile::modelGuestHandler(platform::Event& event) {
    // The guest model announces other changes through the same event, such as download progress,
    // so the text picks out the one that matters. The started flag keeps the screens from being
    // built twice.
    if (event.text() != kGuestDescription || started_) {
        return;
    }
    RG_Root::removeBackground();
    startGame();
    versionGate();
}

void DX_CoreMobile::startGame() {
    started_ = true;
    RG_Root::MVC->modelGuest.removeEventListener(Model::CHANGE, this, &DX_CoreMobile::modelGuestHandler);
    // The backgrounds come before the screens, because initScreens sets the menu background's name
    // and themes all three pictures.
    initBackground();
    initScreens();
    RG_Root::stage->addEventListener(platform::DisplayEvent::KeyDown, this, &DX_CoreMobile::keyboardHandler);
    RG_Root::stage->addEventListener(platform::DisplayEvent::KeyUp, this, &DX_CoreMobile::keyUpHandler);
}

void DX_CoreMobile::initBackground() {
    RG_Root::layers->layerStaticBackground().addChild(background_);
    RG_Root::layers->layerBottom().addChild(foreground_);
    // Under the screens: the screen manager puts each shown screen on top of this layer.
    RG_Root::layers->layerMiddle().addChildAt(menuBackgroundPicture_, 0);
    // From here on setCurrentBG changes the visible picture and not just the name.
    menuBackground_ = &menuBackgroundPicture_;
}

void DX_CoreMobile::initScreens() {
    screens_.push_back(std::make_unique<DX_ScreenLogin>());
    screens_.push_back(std::make_unique<DX_ScreenAnnouncement>());
    screens_.push_back(std::make_unique<DX_ScreenMain>());
    screens_.push_back(std::make_unique<DX_ScreenNicknameSetup>());
    screens_.push_back(std::make_unique<DX_ScreenUpdate>());
    screens_.push_back(std::make_unique<DX_ScreenChooseTable>());
    // Paired with the screens by index: a new screen needs its alias at the same position, or it
    // and those after it register under wrong names.
    std::vector<const char*> aliases = {DX_ScreenList::SCREEN_LOGIN,  DX_ScreenList::SCREEN_ANNOUNCEMENT,
                                        DX_ScreenList::SCREEN_MAIN,   DX_ScreenList::SCREEN_NICKNAME,
                                        DX_ScreenList::SCREEN_UPDATE, DX_ScreenList::SCREEN_CHOSE_TABLE};
    // The mobile client answers a captcha by itself; the desktop player answers it here.
    if (!RG_Root::IS_MOBILE) {
        screens_.push_back(std::make_unique<DX_ScreenCaptcha>());
        aliases.push_back(DX_ScreenList::SCREEN_CAPTCHA);
    }
    RG_ScreenManager::DEFAULT_SCREEN = DX_ScreenList::SCREEN_LOGIN;
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        RG_Root::screenManager->registerScreen(screens_[i].get(), aliases[i]);
    }
    for (auto& screen : screens_) {
        RG_Root::themeManager->addIthemeables(screen.get());
    }
    RG_Root::themeManager->addIthemeables(this);
    // Must precede applyTheme, which looks up the menu texture by this name.
    setCurrentBG(BACKGROUND_ALT1);
    applyTheme();
}

void DX_CoreMobile::versionGate() {
    const DX_ModelGuest& guest = RG_Root::MVC->modelGuest;
    // Only equality counts, not which version is higher: 1.3 against a latest of 1.2 also leads to
    // the update screen. Developer runs skip the comparison.
    const bool upToDate = RG_Root::IS_DEVELOPER || guest.currentVersion() == guest.latestVersion();
    RG_Root::screenManager->changeScreen(upToDate ? DX_ScreenList::SCREEN_LOGIN
                                                  : DX_ScreenList::SCREEN_UPDATE);
}

void DX_CoreMobile::applyTheme() {
    if (RG_Root::popUp != nullptr) {
        RG_Root::popUp->applyTheme();
    }
    if (RG_Root::confirmation != nullptr) {
        RG_Root::confirmation->applyTheme();
    }
    background_.setTexture(currentThemeTexture("IMG_Background"));
    foreground_.setTexture(currentThemeTexture("IMG_Foreground"));
    menuBackgroundPicture_.setTexture(currentThemeTexture(currentBG_));
}

// Toggles full screen on release, so holding F11 down does not flip the window back and forth.
void DX_CoreMobile::keyUpHandler(platform::Event& event) {
    const platform::KeyPress* key = platform::keyOf(event);
    if (key == nullptr || key->keyCode != platform::Key::F11 || RG_Root::platform == nullptr ||
        RG_Root::platform->window == nullptr) {
        return;
    }
    platform::Window& window = *RG_Root::platform->window;
    window.setFullScreen(!window.isFullScreen());
}

void DX_CoreMobile::keyboardHandler(platform::Event& event) {
    const platform::KeyPress* key = platform::keyOf(event);
    if (key == nullptr || key->keyCode != platform::Key::Back) {
        return;
    }
    // The listeners are swapped before the question opens, so the next Back press answers it
    // instead of asking again. Without a dialog nothing is asked, and that next press merely
    // restores this handler.
    RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyDown, this,
                                        &DX_CoreMobile::keyboardHandler);
    RG_Root::stage->addEventListener(platform::DisplayEvent::KeyDown, this, &DX_CoreMobile::keyboardHandler2);
    event.stopPropagation();
    const DX_ExitState state = exitStateOf(RG_Root::MVC->modelUser, RG_Root::MVC->modelGame);
    DX_ExitQuestion question = backKeyQuestion(state);
    // Fixed when the question is asked; it decides whether yes goes through callExit or exits
    // directly.
    const bool loggedIn = situationOf(state) != DX_ExitSituation::NotLoggedIn;
    if (RG_Root::confirmation == nullptr) {
        return;
    }
    RG_Root::confirmation->showConfirmation(
        question.title, question.text,
        [this, loggedIn] {
            if (loggedIn) {
                callExit();
            } else {
                exitGame();
            }
        },
        [this] { noButtonHandler(); }, true, "Ya", "Tidak", question.colour);
}

void DX_CoreMobile::keyboardHandler2(platform::Event& event) {
    const platform::KeyPress* key = platform::keyOf(event);
    if (key == nullptr || key->keyCode != platform::Key::Back) {
        return;
    }
    RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyDown, this,
                                        &DX_CoreMobile::keyboardHandler2);
    event.stopPropagation();
    if (RG_Root::confirmation != nullptr) {
        // Closing stands for the answer no; without a dialog the first handler is put back
        // directly.
        RG_Root::confirmation->close();
    } else {
        noButtonHandler();
    }
}

void DX_CoreMobile::callExit() {
    // The state is read again, since the game may have moved on while the question was open. If it
    // calls for no logout, the client exits at once.
    const DX_ExitState state = exitStateOf(RG_Root::MVC->modelUser, RG_Root::MVC->modelGame);
    if (const auto call = quitLogout(state)) {
        sendLogout(*call);
    } else {
        exitGame();
    }
}

void DX_CoreMobile::noButtonHandler() {
    RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyDown, this,
                                        &DX_CoreMobile::keyboardHandler2);
    // Puts the asking handler back, so that the next Back press opens a new question.
    RG_Root::stage->addEventListener(platform::DisplayEvent::KeyDown, this, &DX_CoreMobile::keyboardHandler);
}

void DX_CoreMobile::exitGame() {
    if (RG_Root::platform != nullptr && RG_Root::platform->native != nullptr) {
        RG_Root::platform->native->exit();
    }
}

void DX_CoreMobile::closeHandler(platform::Event&) {
    const DX_ExitState state = exitStateOf(RG_Root::MVC->modelUser, RG_Root::MVC->modelGame);
    // When the state allows it, the client exits with no question.
    if (windowMayClose(state)) {
        exitGame();
        return;
    }
    // Asking cancels the closing: the window stays open until the player answers. Only the
    // question without a login answers no as the back key's does; the others just close.
    const DX_ExitQuestion question = logoutQuestion(state);
    std::function<void()> no;
    if (!question.logout) {
        no = [this] {
            noButtonHandler();
        };
    }
    askExitQuestion(
        question, [this] { exitGame(); }, std::move(no));
}
