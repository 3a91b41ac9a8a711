/*
 * Runs the theme manager with the two real themes on a test stage and follows what a change of
 * theme does: the outgoing theme gives back its assets, fonts, spectators and animations, the
 * incoming one loads its own, and registered objects are told to restyle themselves. Theme objects
 * outlive their unloading, which lets the tests keep a reference and look at what an unloaded
 * theme has left. Time passes only through the stage's step, so each stage of an animation can be
 * checked in turn.
 */
#include "managers/DX_ThemeManager.h"

#include <gtest/gtest.h>

#include "engine/interfaces/IThemeable.h"
#include "engine/managers/RG_SoundManager.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/text/Font.h"
#include "support/ThemeStage.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_SportTheme.h"

namespace {

// Notes the font at the moment of the call, which shows that the new theme is already the current
// one when applyTheme runs.
struct CountingThemeable final : IThemeable {
    void applyTheme() override {
        ++applied;
        fontSeen = currentThemeFont();
    }
    int applied = 0;
    std::string fontSeen;
};

class ThemeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
        stage.themes.registerTheme(std::make_unique<DX_SportTheme>(), "sport");
    }
    // Dereferences without a check, so a test has to call changeTheme before using it; registering
    // a theme does not activate it.
    DX_Theme& current() { return *stage.themes.currentTheme(); }

    support::ThemeStage stage;
};

TEST_F(ThemeManagerTest, AChangeReThemesEachRegisteredObjectOnceAndMisuseChangesNothing) {
    CountingThemeable screen;
    // Done before the screen is registered, so the count below comes from the change to sport
    // alone.
    stage.themes.changeTheme("original");
    stage.themes.addIthemeables(&screen);
    stage.themes.addIthemeables(&screen);
    stage.themes.addIthemeables(nullptr);
    stage.themes.changeTheme("sport");
    EXPECT_EQ(screen.applied, 1);
    EXPECT_EQ(screen.fontSeen, "FONT_Sport_Clear");

    // Activating the current theme, an unknown name and a name already taken are each traced and
    // otherwise ignored. With the duplicate and the null registration above, that makes five
    // traces, in call order.
    stage.themes.changeTheme("sport");
    stage.themes.changeTheme("winter");
    stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "sport");
    EXPECT_EQ(screen.applied, 1);
    EXPECT_EQ(stage.themes.themeName(), "sport");
    EXPECT_EQ(stage.traces,
              (std::vector<std::string>{"item null or already exist", "item null or already exist",
                                        "theme already activated", "theme not found",
                                        "theme with that name already registered"}));
}

TEST_F(ThemeManagerTest, MutedEffectsStayMutedAcrossAChange) {
    stage.themes.changeTheme("original");
    // The pointer is read again after the theme has been left and reloaded, so the sound manager
    // must survive an unload.
    RG_SoundManager* original = current().SFX();
    original->muteAll(true);
    stage.themes.changeTheme("sport");
    EXPECT_TRUE(current().SFX()->isMuted());
    stage.themes.changeTheme("original");
    EXPECT_TRUE(original->isMuted());
}

TEST_F(ThemeManagerTest, EachThemeLoadsWhatTheClientAsksForAndGivesItBackOnUnload) {
    for (const char* name : {"sport", "original", "sport"}) {
        stage.themes.changeTheme(name);
    }
    const DX_Theme& sport = current();
    for (const char* texture : {"IMG_Background", "IMG_Foreground", "IMG_BackgroundMenu3", "IMG_Box",
                                "IMG_ButtonSmall_2", "IMG_TableList", "IMG_People_0"}) {
        EXPECT_TRUE(sport.assets()->texture(texture) != nullptr) << texture;
    }
    // The size counts names, not recordings: "deal" and "bet" share one sound but are two entries.
    EXPECT_EQ(sport.SFX()->sounds.size(), 42u);
    EXPECT_EQ(sport.SFX()->sounds.at("deal"), sport.SFX()->sounds.at("bet"));
    EXPECT_EQ(sport.SFX()->sounds.at("withdraw_credit"), sport.SFX()->sounds.at("click"));
    EXPECT_THROW(sport.SFX()->playSound("impact"), std::exception);

    // Four spectators after three changes, not eight: the unload of the first took its own away.
    EXPECT_EQ(stage.layers.layerAmbientFront().numChildren(), 4u);
    // Spectators must be on the updater as well as on the layer; the layer count alone would not
    // show that they are driven.
    std::size_t onUpdater = 0;
    for (const auto& spectator : sport.ambiences()) {
        onUpdater += stage.updater.contains(spectator.get()) ? 1 : 0;
    }
    EXPECT_EQ(onUpdater, 4u);
    EXPECT_EQ(platform::findFont("FONT_Original_Clear"), nullptr);
    EXPECT_NE(platform::findFont("FONT_Sport_Outlined"), nullptr);

    stage.themes.changeTheme("original");
    EXPECT_EQ(stage.layers.layerAmbientFront().numChildren(), 0u);
    // After an unload the theme has no asset manager at all, so a pointer obtained from assets()
    // must not be kept across a change.
    EXPECT_EQ(sport.assets(), nullptr);
    EXPECT_TRUE(sport.ambiences().empty());
}

TEST_F(ThemeManagerTest, BothThemesPlayTheArmatureOfTheirTag) {
    struct Row {
        int tag;
        int index;
    };
    // The rows sit on both sides of each boundary: 20 to 22 give index 0, 23 to 26 index 1, 27 to
    // 30 index 2, 31 to 34 index 3 and 35 index 4. Tags outside 20 to 35 give -1, no animation.
    const Row rows[] = {{0, -1}, {19, -1}, {20, 0}, {22, 0}, {23, 1},  {26, 1}, {27, 2},
                        {30, 2}, {31, 3},  {34, 3}, {35, 4}, {36, -1}, {99, -1}};
    for (const char* name : {"original", "sport"}) {
        stage.themes.changeTheme(name);
        for (const Row& row : rows) {
            EXPECT_EQ(current().getAnimationIndex(row.tag), row.index) << name << " tag " << row.tag;
        }
    }
}

TEST_F(ThemeManagerTest, ABigHandPlaysEntranceThenConfettiUntilItsExitEndsIt) {
    stage.themes.changeTheme("original");
    DX_Theme& theme = current();
    theme.playAnimation(30, 0x000000, 0.25f);
    const platform::Armature* armature = theme.currentAnimation();
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->armatureName(), "Animation5OfAKind");
    EXPECT_EQ(armature->parent(), &stage.animationLayer.layerMiddle());
    EXPECT_EQ(theme.fader().parent(), &stage.animationLayer.layerStaticBackground());
    EXPECT_FLOAT_EQ(theme.fader().alpha(), 0.25f);

    // Tag 19 has index -1, so the call leaves the running animation in place.
    theme.playAnimation(19, 0xFFFFFF, 1);
    EXPECT_EQ(theme.currentAnimation(), armature);

    // Long enough for the entrance to finish; the confetti then goes on until stopAnimation is
    // called.
    stage.step(10);
    EXPECT_EQ(armature->movement(), "Confetti");
    EXPECT_TRUE(armature->isPlaying());

    // Stopping only starts the exit movement. The armature and the fader leave the display, and
    // the armature the shared clock, once that movement has played out.
    theme.stopAnimation();
    EXPECT_EQ(armature->movement(), "Out");
    stage.step(10);
    EXPECT_EQ(armature->parent(), nullptr);
    EXPECT_EQ(theme.fader().parent(), nullptr);
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*armature));
}

// A change of theme from the menu may come while the exit movement still plays: the
// outgoing theme takes everything of its presentation off the display before it releases it.
TEST_F(ThemeManagerTest, UnloadingFirstStopsTheArmatureAndClearsThePresentation) {
    stage.themes.changeTheme("sport");
    DX_Theme& theme = current();
    theme.playAnimation(35, 0x000000, 0.25f);
    theme.showWinningHandText(240, 54);
    theme.changeWinningText("JACKPOT", 5000, 0x00FF00, 0x00FF00);
    theme.generateTotalScoreAnimation(5000, 240, 92, 2);
    stage.step(0.5);
    // No step follows, so the change of theme below meets the exit movement before it has
    // advanced.
    theme.stopAnimation();

    stage.themes.changeTheme("original");
    for (auto* layer : {&stage.animationLayer.layerStaticBackground(), &stage.animationLayer.layerMiddle(),
                        &stage.animationLayer.layerFront(), &stage.animationLayer.layerStaticForeground()}) {
        EXPECT_EQ(layer->numChildren(), 0u);
    }
    EXPECT_EQ(platform::SkeletonClock::shared().size(), 0u);
    EXPECT_EQ(theme.currentAnimation(), nullptr);
    // Time runs on after the unload: a score animation still scheduled would show itself by
    // putting something back on the layer.
    stage.step(3);
    EXPECT_EQ(stage.animationLayer.layerStaticForeground().numChildren(), 0u);
}

}  // namespace
