// The start-up steps that create the services of every layer. It stands on the top floor
// because it constructs what the rest of the client is built from.
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/DX_MVC.h"
#include "elements/DX_ShakeScreen.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/elements/RG_Notification.h"
#include "engine/elements/RG_Tooltip.h"
#include "engine/managers/RG_ParticleManager.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/managers/RG_SoundManager.h"
#include "engine/tools/RG_StagePicture.h"
#include "managers/DX_RightClickManager.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "network/DX_Webservice.h"
#include "platform/base/Clock.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/storage/LocalStore.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/SystemFont.h"
#include "platform/tween/Animator.h"
#include "platform/window/ImageDecoding.h"
#include "platform/window/Window.h"
#include "themes/DX_Theme.h"
#include "tools/DX_Utils.h"

namespace {
constexpr platform::Point kMaskCentre{240, 135};
}  // namespace

/// Every service the root creates, in the order of creation; they are destroyed in reverse.
struct RG_Root::Services {
    std::unique_ptr<platform::ImageDecoder> decoder = platform::makeImageDecoder();
    std::unique_ptr<platform::AssetManager> assets;
    platform::Texture atlasPicture;

    // The web service listens to the hub's guest model, and the request facade calls the
    // web service, so each comes after what it uses.
    std::unique_ptr<DX_MVC> mvc;
    std::unique_ptr<DX_Webservice> webservice;
    // A root handed no random source still gets one, fixed, for its particles.
    std::unique_ptr<platform::Random> ownRandom;
    std::unique_ptr<RG_ParticleManager> particles;
    std::unique_ptr<RG_LayeredSprite> layers;
    std::unique_ptr<RG_LayeredSprite> animationLayer;
    std::unique_ptr<RG_ScreenManager> screenManager;
    std::unique_ptr<RG_Updater> updater;
    std::unique_ptr<DX_Request> request;
    std::unique_ptr<DX_ThemeManager> themeManager;
    std::unique_ptr<DX_ShakeScreen> shaker;

    std::unique_ptr<RG_Notification> notification;
    std::unique_ptr<RG_Confirmation> popUp;
    std::unique_ptr<RG_Confirmation> confirmation;
    std::unique_ptr<DX_WaitingMask> waitingMask;
    std::unique_ptr<RG_Tooltip> tooltip;
};

RG_Root::RG_Root(const RG_Platform& platform, ApplicationRootFactory applicationRoot,
                 const RG_StartupFiles& files, platform::Rect device, std::span<const std::uint8_t> splash)
    : platform_(platform),
      applicationRootFactory_(std::move(applicationRoot)),
      files_(files),
      device_(device),
      splash_(splash) {
    RG_Root::platform = &platform_;
    // The site settings come first: everything after may read them.
    SITENAME = settings.siteName;
    IS_MOBILE = settings.isMobile;
    IS_LIVE = settings.isLive;
    if (SITENAME == "morna") {
        SITECODE = settings.siteCodeMorna;
    } else if (SITENAME == "quellan") {
        SITECODE = settings.siteCodeQuellan;
    }
    const char* storeName = SITENAME == "morna" ? "M77" : SITENAME == "quellan" ? "QLN77" : nullptr;
    if (storeName != nullptr && platform_.stores != nullptr) {
        SO = &platform_.stores->open(storeName);
    }

    logger_ = std::make_unique<RG_Logger>(false, platform_.clock ? platform_.clock->milliseconds() : 0);
    logger = logger_.get();
    FULL_SCREEN_WITDH = static_cast<int>(device.width);
    FULL_SCREEN_HEIGHT = static_cast<int>(device.height);
    probe(0);
}

void RG_Root::createAssets() {
    services_ = std::make_unique<Services>();
    services_->assets = std::make_unique<platform::AssetManager>(
        *platform_.window, static_cast<float>(scaleFactor), services_->decoder.get());
    assets = services_->assets.get();
    if (!splash_.empty()) {
        stage_->setOverlay(picture("splash", splash_));
    }
}

// A start-up picture in PNG is decoded when it is first drawn; one in another format, now.
platform::Texture RG_Root::picture(std::string_view name, std::span<const std::uint8_t> bytes) const {
    auto& assets = *services_->assets;
    std::optional<platform::Texture> deferred =
        platform::deferredPicture(assets.painter(), bytes, assets.scaleFactor());
    return deferred ? *deferred : assets.decodeTexture(name, bytes);
}

void RG_Root::onRootCreated() {
    // The bitmap font's glyph sheet is a region of the start-up atlas picture.
    auto& s = *services_;
    s.atlasPicture = picture("startup atlas", files_.atlasPicture);
    const platform::TextureAtlas sheet(s.atlasPicture, files_.atlasXml);
    const platform::Texture* glyphs = sheet.find(files_.bitmapFontRegion);
    if (glyphs == nullptr) {
        // The dialogs write in this font: without it they would show no text at all.
        throw std::runtime_error("missing bitmap font region " + std::string(files_.bitmapFontRegion));
    }
    platform::registerFont("VerdanaBitmap",
                           std::make_shared<platform::BitmapFont>(*glyphs, files_.bitmapFontXml));
    if (!files_.verdanaRegular.empty()) {
        // Read where the program carries them, without a copy.
        const platform::SystemFontFaces faces{files_.verdanaRegular, files_.verdanaBold,
                                              files_.verdanaItalic};
        platform::registerFont("Verdana", std::make_shared<platform::SystemFont>(*platform_.window, faces));
    }
    stage_->addListener(platform::DisplayEvent::Resize, platform::ListenerKey{this, {2, 0}},
                        [this](platform::Event&) { resizeHandler(); });
    setStageCapture();
    createServices();
    loadStartupAssets();
}

// A screenshot is the stage at one pixel per point (times the scale), whatever the window's
// size: the viewport of the frame on screen, brought down (or up) to the stage's size.
void RG_Root::setStageCapture() {
    platform::Window& window = *platform_.window;
    DX_Utils::stageCapture = [&window](double scale) {
        // What the stage holds now, which the frame on screen may be a step behind. It is drawn
        // off the screen: presenting it here would wait for the display in the middle of a frame.
        platform::FrameList frame;
        stage->buildFrame(frame);
        const int width = static_cast<int>(std::lround(screen.width * scale));
        const int height = static_cast<int>(std::lround(screen.height * scale));
        return stagePicture(window.captureFrame(frame), stage->viewport(), width, height);
    };
}

void RG_Root::createServices() {
    auto& s = *services_;
    s.mvc = std::make_unique<DX_MVC>();
    MVC = s.mvc.get();
    s.webservice = std::make_unique<DX_Webservice>();
    webservice = s.webservice.get();
    platform::Random* random = platform_.random;
    if (random == nullptr) {
        s.ownRandom = std::make_unique<platform::SeededRandom>(1);
        random = s.ownRandom.get();
    }
    s.particles = std::make_unique<RG_ParticleManager>(platform::Animator::shared(), *random);
    particles = s.particles.get();
    s.layers = std::make_unique<RG_LayeredSprite>();
    layers = s.layers.get();
    s.animationLayer = std::make_unique<RG_LayeredSprite>();
    ANIMATION_LAYER = s.animationLayer.get();
    s.screenManager = std::make_unique<RG_ScreenManager>(layers->layerMiddle());
    screenManager = s.screenManager.get();
    s.updater = std::make_unique<RG_Updater>();
    updater = s.updater.get();
    s.request = std::make_unique<DX_Request>(webservice);
    request = s.request.get();
    s.themeManager = std::make_unique<DX_ThemeManager>();
    themeManager = s.themeManager.get();
    s.shaker = std::make_unique<DX_ShakeScreen>(*layers, platform_.random);
    SHAKER = s.shaker.get();

    updater->add(SHAKER);
    layers->layerFront().addChild(*ANIMATION_LAYER);
}

void RG_Root::loadStartupAssets() {
    services_->assets->addTextureAtlas("startup", services_->atlasPicture, files_.atlasXml);
    onProgress(1.0);
}

void RG_Root::onProgress(double loaded) {
    if (loaded != 1.0) {
        return;
    }
    auto& s = *services_;
    platform::Sprite& top = layers->layerStaticForeground();
    s.notification = RG_Notification::makeBanner(top);
    notification = s.notification.get();
    s.popUp = RG_Confirmation::makePopUp(top);
    popUp = s.popUp.get();
    s.confirmation = RG_Confirmation::makeConfirmation(top);
    confirmation = s.confirmation.get();
    // The facade is looked up at the time-out, through the registry.
    s.waitingMask = std::make_unique<DX_WaitingMask>([] {
        if (request != nullptr) {
            request->cancelRequest();
        }
    });
    waitingMask = s.waitingMask.get();
    waitingMask->setPosition(kMaskCentre.x, kMaskCentre.y);
    updater->add(waitingMask);

    // The application root builds itself inside this dispatch.
    stage_->dispatchEventWith(COMPLETE);
    applicationRoot_->addChild(*layers);
    completed_ = true;
    start();
}

void RG_Root::setupTooltip() {
    if (!services_ || !layers) {
        return;
    }
    const platform::Texture* picture = assets->texture("IMG_Tooltip");
    services_->tooltip = RG_Tooltip::makeTooltip(picture != nullptr ? *picture : platform::Texture{},
                                                 layers->layerStaticForeground());
    tooltip = services_->tooltip.get();
}

// Armatures move in real time, so neither a pause nor the time scale holds them back.
void RG_Root::advanceSkeletons() {
    platform::SkeletonClock::shared().advanceToNow(*platform_.clock);
}

RG_SoundManager* RG_Root::SFX() {
    const DX_Theme* theme = themeManager != nullptr ? themeManager->currentTheme() : nullptr;
    return theme != nullptr ? theme->SFX() : nullptr;
}

RG_SoundManager* RG_Root::BGM() {
    const DX_Theme* theme = themeManager != nullptr ? themeManager->currentTheme() : nullptr;
    return theme != nullptr ? theme->BGM() : nullptr;
}

RG_Root::~RG_Root() {
    stop();
    if (probeRetry_) {
        probeRetry_->kill();
    }
    if (platform_.window != nullptr) {
        platform_.window->setInputListener(nullptr);
    }
    applicationRoot_.reset();
    services_.reset();
    input_.reset();
    stage_.reset();
    logger_.reset();
    platform::Animator::shared().clear();
    platform::SkeletonClock::shared().clear();
    platform::clearFonts();
    RG_SoundManager::disposeInstance();
    DX_RightClickManager::disposeInstance();
    resetServiceStatics();
    resetRegistry();
}

// What the services keep class-wide goes back to its first value with them.
void RG_Root::resetServiceStatics() {
    DX_Webservice::SERVER_ADDRESS.clear();
    DX_Webservice::SERVER_PORT.clear();
    DX_Utils::stageCapture = {};
    DX_Utils::counter = 0;
}

void RG_Root::resetRegistry() {
    logger = nullptr;
    MVC = nullptr;
    webservice = nullptr;
    particles = nullptr;
    layers = nullptr;
    ANIMATION_LAYER = nullptr;
    screenManager = nullptr;
    updater = nullptr;
    request = nullptr;
    themeManager = nullptr;
    SHAKER = nullptr;
    notification = nullptr;
    popUp = nullptr;
    confirmation = nullptr;
    waitingMask = nullptr;
    tooltip = nullptr;
    assets = nullptr;
    platform = nullptr;
    stage = nullptr;
    screen = {0, 0, 480, 270};
    viewPort = {};
    scaleFactor = 2;
    FULL_SCREEN_WITDH = 0;
    FULL_SCREEN_HEIGHT = 0;
    settings = {};
    SITENAME.clear();
    SITECODE.clear();
    SO = nullptr;
    IS_LIVE = false;
    IS_MOBILE = true;
    IS_DEVELOPER = true;
    USE_SSL = false;
    BUAT_RAVOL_TESTING = false;
    RG_ScreenManager::DEFAULT_SCREEN.clear();
}
