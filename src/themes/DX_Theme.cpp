/*
 * Runs the winning-hand presentation for the concrete themes. playAnimation puts an armature on
 * the animation layer and the skeleton clock; its completion events then lead from the entrance to
 * the confetti, or from the exit to the final clearing. The text methods reuse one hand name, one
 * number and one band, and move them with timelines. Where the animation layer is null, the
 * objects are still updated but not put on the display.
 */
#include "themes/DX_Theme.h"

#include "elements/DX_Combination.h"
#include "elements/DX_ShakeScreen.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/managers/RG_SoundManager.h"
#include "platform/display/AssetManager.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

using platform::Ease;
using platform::Position;
using platform::Property;
using platform::Timeline;
using platform::Tween;

namespace {

// The fader takes this full size, while the band and both texts take the full width.
constexpr float kStageWidth = 480;
constexpr float kStageHeight = 270;

constexpr float kTextY = 48;
constexpr float kHighlightHeight = 72;
constexpr float kHighlightFontSize = 60;
constexpr float kHandNameHeight = 40;
constexpr float kHandNameFontSize = 36;
constexpr std::uint32_t kTextColor = 0x00FF00;

// The band covers y 32 to 120 and stops at three quarters of full opacity, so the table stays
// faintly visible behind it.
constexpr float kBandY = 32;
constexpr float kBandHeight = 88;
constexpr float kBandShownAlpha = 0.75f;
constexpr double kBandFadeSeconds = 0.25;
// The texts start at five times their size and shrink to 1.
constexpr float kPopScale = 5;

constexpr std::uint32_t kShakeMs = 300;
constexpr float kShakePoints = 4;

constexpr double kFlashHalfCycle = 0.25;  ///< Own colour, then the flash colour, a quarter second each.

RG_LayeredSprite* animationLayer() {
    return RG_Root::ANIMATION_LAYER;
}

void shake() {
    if (RG_Root::SHAKER != nullptr) {
        RG_Root::SHAKER->shakeScreen(kShakeMs, kShakePoints);
    }
}

// With the pivot in the middle, the pop shrinks a text towards its own centre, and every later
// setPosition places that centre rather than a corner.
void centreText(DX_NumberText& text) {
    text.setPivot(kStageWidth / 2, text.height() / 2);
    text.setPosition(kStageWidth / 2, kTextY);
}

}  // namespace

DX_Theme::DX_Theme()
    : pFader(kStageWidth, kStageHeight, 0x000000),
      pHighlight(kStageWidth, kHighlightHeight, "", "Verdana", kHighlightFontSize, kTextColor),
      pWinningHandName(kStageWidth, kHandNameHeight, "", "Verdana", kHandNameFontSize, kTextColor),
      pBaseColor(kStageWidth, kBandHeight, 0x000000) {
    centreText(pHighlight);
    centreText(pWinningHandName);
    pBaseColor.setPosition(0, kBandY);
    pBaseColor.setAlpha(0);
    pBaseColor.setTouchable(false);
}

DX_Theme::~DX_Theme() {
    // The armatures die with the theme: they must leave the skeleton clock first.
    stopAnimation(true);
}

void DX_Theme::unload() {
    stopAnimation(true);
    // A concrete theme destroys the armatures after this call, so a pointer kept here would dangle
    // at the next stop.
    pCurrentAnimation = nullptr;
    // Killed before the band is reset below, so that no tween still under way changes its alpha
    // afterwards.
    for (auto* running : {pBandFade.get(), pTextPop.get()}) {
        if (running != nullptr) {
            running->kill();
        }
    }
    pBandFade.reset();
    pTextPop.reset();
    pBaseColor.removeFromParent();
    pBaseColor.setAlpha(0);
    hideWinningHandText();
    pHighlight.removeFromParent();
}

void DX_Theme::setPresentationFonts(const std::string& clear, const std::string& outlined) {
    pWinningHandName.setFontName(clear);
    pHighlight.setFontName(outlined);
}

int DX_Theme::getAnimationIndex(int /*winningTag*/) const {
    return -1;
}

// Falls back to an empty texture both while the theme is unloaded and for an unknown name, so the
// getters below can be called at any time.
platform::Texture DX_Theme::texture(const char* name) const {
    const platform::Texture* found = pAssets != nullptr ? pAssets->texture(name) : nullptr;
    return found != nullptr ? *found : platform::Texture{};
}

platform::Texture DX_Theme::background() const {
    return texture("IMG_Background");
}
platform::Texture DX_Theme::foreground() const {
    return texture("IMG_Foreground");
}
platform::Texture DX_Theme::buttonSmall() const {
    return texture("IMG_ButtonSmall");
}
platform::Texture DX_Theme::buttonMedium() const {
    return texture("IMG_ButtonMedium");
}
platform::Texture DX_Theme::buttonBig() const {
    return texture("IMG_ButtonBig");
}
std::vector<platform::Texture> DX_Theme::cards() const {
    return pAssets != nullptr ? pAssets->textures("IMG_Card_") : std::vector<platform::Texture>{};
}
std::vector<platform::Texture> DX_Theme::cameo() const {
    return pAssets != nullptr ? pAssets->textures("IMG_Cameo_") : std::vector<platform::Texture>{};
}

void DX_Theme::playAnimation(int winningTag, std::uint32_t faderColor, float faderAlpha) {
    int index = getAnimationIndex(winningTag);
    // The upper bound matters while no armatures are built: tag 35 may still give index 4 with
    // pArmatures empty.
    if (index < 0 || static_cast<std::size_t>(index) >= pArmatures.size()) {
        return;
    }
    // Clears the previous armature at once, without its exit, because the pointer to it is about
    // to be replaced.
    stopAnimation(true);
    pFader.setAlpha(faderAlpha);
    pFader.setColor(faderColor);
    pCurrentAnimation = pArmatures[static_cast<std::size_t>(index)].get();
    if (auto* layer = animationLayer()) {
        layer->layerMiddle().addChild(*pCurrentAnimation);
        layer->layerStaticBackground().addChild(pFader);
    }
    // Listening starts before the movement, so its completion cannot be missed.
    listenForCompletion(true);
    pCurrentAnimation->play("Entrance");
    platform::SkeletonClock::shared().add(*pCurrentAnimation);
}

// With an "Out" movement and no hurry, this only starts the exit; onMovementComplete calls back
// with `immediate` set when it ends. Otherwise the armature and fader leave now. The pointer stays
// set, so a repeated immediate stop runs the same removals again.
void DX_Theme::stopAnimation(bool immediate) {
    if (pCurrentAnimation == nullptr) {
        return;
    }
    if (!immediate && pCurrentAnimation->hasMovement("Out")) {
        // The listener was dropped when the entrance completed, so it has to be added again to
        // catch the end of the exit.
        listenForCompletion(true);
        pCurrentAnimation->play("Out");
        return;
    }
    // The listener goes first, so nothing raised while stopping reaches onMovementComplete.
    listenForCompletion(false);
    pFader.removeFromParent();
    pCurrentAnimation->stop();
    pCurrentAnimation->removeFromParent();
    platform::SkeletonClock::shared().remove(*pCurrentAnimation);
}

void DX_Theme::listenForCompletion(bool on) {
    if (on) {
        pCurrentAnimation->addEventListener(platform::ArmatureEvent::Complete, this,
                                            &DX_Theme::onMovementComplete);
    } else {
        pCurrentAnimation->removeEventListener(platform::ArmatureEvent::Complete, this,
                                               &DX_Theme::onMovementComplete);
    }
}

// Handles one completion per registration. The confetti starts with no listener, so its end
// triggers nothing and the armature stays until stopAnimation.
void DX_Theme::onMovementComplete(platform::Event& event) {
    listenForCompletion(false);
    // The pointer form of any_cast gives null instead of throwing when the event does not carry a
    // string.
    const auto* movement = std::any_cast<std::string>(&event.data());
    if (movement == nullptr) {
        return;
    }
    if (*movement == "Entrance" && pCurrentAnimation->hasMovement("Confetti")) {
        pCurrentAnimation->play("Confetti");
    } else if (*movement == "Out") {
        stopAnimation(true);
    }
}

void DX_Theme::changeWinningText(const std::string& text, int number, std::uint32_t textColor,
                                 std::uint32_t numberColor, double popSeconds, double popDelay) {
    pWinningHandName.setText(text);
    pWinningHandName.setColor(textColor);
    pHighlight.setNumber(number);
    pHighlight.setColor(numberColor);

    if (auto* layer = animationLayer()) {
        layer->layerFront().addChild(pBaseColor);
    }
    // Set right away, so that the texts already have the pop's starting size during popDelay.
    pHighlight.setScale(kPopScale);
    pWinningHandName.setScale(kPopScale);

    pTextPop = Timeline::create();
    // The band fades from its present alpha, while both texts start together at popDelay.
    pTextPop->add(
        Tween::to(pBaseColor, kBandFadeSeconds, {{Property::Alpha, kBandShownAlpha}}, Ease::SineOut),
        Position::at(0));
    pTextPop->add(Tween::fromTo(pHighlight, popSeconds, {{Property::Scale, kPopScale}},
                                {{Property::Scale, 1}}, Ease::CircIn),
                  Position::at(popDelay));
    pTextPop->call(shake);
    pTextPop->add(Tween::fromTo(pWinningHandName, popSeconds, {{Property::Scale, kPopScale}},
                                {{Property::Scale, 1}}, Ease::CircIn),
                  Position::at(popDelay));
    pTextPop->call(shake);
}

// The point is the centre of the text, since centreText put the pivot there.
void DX_Theme::showWinningHandText(float x, float y) {
    pWinningHandName.setPosition(x, y);
    if (auto* layer = animationLayer()) {
        layer->layerStaticForeground().addChild(pWinningHandName);
    }
}

void DX_Theme::hideWinningHandText() {
    pWinningHandName.removeFromParent();
    pWinningHandName.setText("");
}

void DX_Theme::removeWinningText() {
    hideWinningHandText();
    pHighlight.setNumber(0);
    pHighlight.removeFromParent();
    pBandFade = Timeline::create();
    pBandFade->add(Tween::to(pBaseColor, kBandFadeSeconds, {{Property::Alpha, 0}}, Ease::SineOut));
    // The band leaves the display from within the timeline, because removing it here would cut the
    // fade off.
    pBandFade->call([band = &pBaseColor] { band->removeFromParent(); });
    // The tween and the callback refer to the band by address, so the timeline is tied to its
    // life.
    pBandFade->tie(pBaseColor.life());
}

// Counts the row's score down to 0 in whole seconds: 1500 with a divisor of 300 takes 5. A score
// of 200 divides to 0 and is raised to 1 second, as is a divisor of 0 or less.
std::shared_ptr<Timeline> DX_Theme::generateCombinationAnimation(DX_Combination& row, std::uint32_t /*color*/,
                                                                 int divisor) {
    int seconds = divisor > 0 ? row.score() / divisor : 0;
    if (seconds <= 0) {
        seconds = 1;
    }
    auto timeline = Timeline::create();
    timeline->add(Tween::valueTo([&row] { return static_cast<double>(row.score()); },
                                 [&row](double v) { row.setScore(v); }, 0, seconds, Ease::Linear));
    timeline->tie(row.life());
    return timeline;
}

std::shared_ptr<Timeline> DX_Theme::generateNumberTextAnimation(DX_NumberText& numberText,
                                                                std::uint32_t toColor, int reduction) {
    // Read before anything runs, because the flash must return to this colour after each change.
    const std::uint32_t ownColor = numberText.color();
    const int from = numberText.number();
    int seconds = reduction > 0 ? from / reduction : 0;
    if (seconds < 1) {
        seconds = 1;
    }
    auto timeline = Timeline::create();
    timeline->add(
        Tween::value([&numberText](double v) { numberText.setNumber(v); }, from, 0, seconds, Ease::Linear),
        Position::at(0));

    // One flash a half second: the flash colour for its second quarter, then its own again.
    auto flash = Timeline::create();
    flash->call([&numberText, toColor] { numberText.setColor(toColor); }, Position::at(kFlashHalfCycle));
    flash->call([&numberText, ownColor] { numberText.setColor(ownColor); },
                Position::at(2 * kFlashHalfCycle));
    // The first play is not counted as a repeat. For 2500 and a reduction of 1000 the count takes
    // 2 seconds, so 3 repeats give 4 flashes of half a second, ending with the count.
    flash->setRepeat(2 * seconds - 1);
    timeline->add(flash, Position::at(0));
    timeline->tie(numberText.life());
    return timeline;
}

std::shared_ptr<Timeline> DX_Theme::generateTotalScoreAnimation(int value, int x, int y, double duration,
                                                                double delay) {
    // Position and number are set now, but the text joins the display only when the timeline
    // starts, which may be later if the caller nests it. During the delay it shows the full value.
    pHighlight.setPosition(static_cast<float>(x), static_cast<float>(y));
    pHighlight.setNumber(value);
    auto timeline = Timeline::create();
    timeline->onStart([this] {
        if (auto* layer = animationLayer()) {
            layer->layerStaticForeground().addChild(pHighlight);
        }
    });
    timeline->add(
        Tween::value([this](double v) { pHighlight.setNumber(v); }, value, 0, duration, Ease::Linear),
        Position::at(delay));
    timeline->tie(pHighlight.life());
    return timeline;
}
