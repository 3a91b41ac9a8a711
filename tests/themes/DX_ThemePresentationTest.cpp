/*
 * Checks the timing of the base theme's win presentation: texts, band, shake and counting numbers.
 * Each test starts an animation, steps the stage's clock to just before or after a moment that
 * matters, and reads the state of the display objects there. No real time passes, so the sampled
 * moments are repeatable.
 */
#include <gtest/gtest.h>

#include "elements/DX_Combination.h"
#include "platform/tween/Timeline.h"
#include "support/ThemeStage.h"
#include "themes/DX_Theme.h"

namespace {

// The presentation needs no assets: the base theme carries all of it.
class ThemePresentationTest : public ::testing::Test {
protected:
    support::ThemeStage stage;
    // Declared after the stage, so it is built once the registry is filled and destroyed before
    // the registry is emptied.
    DX_Theme theme;
};

TEST_F(ThemePresentationTest, TheTextsPopInWithTheBandAndOneShake) {
    theme.showWinningHandText(240, 54);
    theme.changeWinningText("FULL HOUSE", 12000, 0xFF0000, 0x00FF00);
    EXPECT_EQ(theme.winningHandName().text(), "FULL HOUSE");
    // Thousands are parted by a dot, so 12000 reads 12.000.
    EXPECT_EQ(theme.highlight().text(), "12.000");
    EXPECT_EQ(theme.band().parent(), &stage.animationLayer.layerFront());
    EXPECT_EQ(theme.highlight().parent(), nullptr);

    // The checks fall at 0.2, 0.25, 0.5 and 0.56 seconds in total: both texts are at full size
    // before the shake starts, and the shake is over by the last check.
    stage.step(0.2);
    EXPECT_FLOAT_EQ(theme.highlight().scaleX(), 1);
    EXPECT_FLOAT_EQ(theme.winningHandName().scaleX(), 1);
    EXPECT_FALSE(stage.shaker.shaking());
    stage.step(0.05);
    EXPECT_FLOAT_EQ(theme.band().alpha(), 0.75f);
    EXPECT_TRUE(stage.shaker.shaking());
    stage.step(0.25);
    EXPECT_TRUE(stage.shaker.shaking());
    stage.step(0.06);
    EXPECT_FALSE(stage.shaker.shaking());
}

TEST_F(ThemePresentationTest, RemovingTheTextsLeavesNothingShown) {
    // Nothing was shown beforehand, so this also covers removal from the initial state.
    theme.removeWinningText();
    stage.step(0.3);
    EXPECT_EQ(theme.winningHandName().text(), "");
    EXPECT_EQ(theme.highlight().number(), 0);
    EXPECT_FLOAT_EQ(theme.band().alpha(), 0);
    EXPECT_EQ(theme.band().parent(), nullptr);
}

TEST_F(ThemePresentationTest, ARowCountsDownInWholeSecondsOfThreeHundredPoints) {
    struct Row {
        int score;
        double seconds;
    };
    // The duration is the score divided by 300 in whole numbers, but at least 1: 599 gives 1, 600
    // gives 2, 1500 gives 5, and 0 is raised to 1.
    for (Row row : {Row{0, 1}, Row{599, 1}, Row{600, 2}, Row{1500, 5}}) {
        DX_Combination combination({2, 0, 140, 14}, {90, 0, 80, 14}, 12, 12);
        combination.setScore(row.score);
        auto timeline = theme.generateCombinationAnimation(combination);
        EXPECT_DOUBLE_EQ(timeline->duration(), row.seconds) << row.score;
        stage.step(row.seconds / 2);
        EXPECT_NEAR(combination.score(), row.score / 2, 1);
        // The extra 0.01 carries the clock past the end, so that rounding in the steps can't leave
        // the count unfinished.
        stage.step(row.seconds / 2 + 0.01);
        EXPECT_EQ(combination.score(), 0);
    }
}

TEST_F(ThemePresentationTest, ANumberFlashesInTheSecondQuarterOfEveryHalfSecond) {
    DX_NumberText number(100, 20, "0", "Verdana", 12, 0x00FF00);
    number.setNumber(2500);
    auto timeline = theme.generateNumberTextAnimation(number);
    EXPECT_DOUBLE_EQ(timeline->duration(), 2);
    int redSteps = 0;
    // 200 samples of 0.01 seconds span the whole 2 seconds. Red for half of that time is 100
    // samples, and the tolerance of 4 allows for one sample at each of the four phases.
    for (int i = 0; i < 200; ++i) {
        stage.step(0.01);
        redSteps += number.color() == 0xFF0000 ? 1 : 0;
    }
    EXPECT_NEAR(redSteps, 100, 4);  // Four phases of a quarter second.
    // The number's own colour must be back once the flashing is over.
    EXPECT_EQ(number.color(), 0x00FF00u);
    EXPECT_EQ(number.number(), 0);
}

TEST_F(ThemePresentationTest, TheBigNumberShowsItsValueUntilTheDelayThenCounts) {
    auto timeline = theme.generateTotalScoreAnimation(800, 240, 92, 0, 1.5);
    EXPECT_EQ(theme.highlight().number(), 800);
    stage.step(0.01);
    EXPECT_EQ(theme.highlight().parent(), &stage.animationLayer.layerStaticForeground());
    EXPECT_FLOAT_EQ(theme.highlight().x(), 240);
    EXPECT_FLOAT_EQ(theme.highlight().y(), 92);
    // The samples lie on both sides of the 1.5 second delay: at 1.41 seconds the full 800 still
    // stands, and at 1.61 it has reached 0.
    stage.step(1.4);
    EXPECT_EQ(theme.highlight().number(), 800);
    stage.step(0.2);
    EXPECT_EQ(theme.highlight().number(), 0);
}

}  // namespace
