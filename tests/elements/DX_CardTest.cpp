#include <gtest/gtest.h>

#include "elements/DX_Card.h"
#include "platform/tween/Timeline.h"
#include "support/ThemeStage.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_SportTheme.h"

namespace {

class Card : public ::testing::Test {
protected:
    Card() {
        stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
        stage.themes.registerTheme(std::make_unique<DX_SportTheme>(), "sport");
        stage.themes.changeTheme("original");
    }
    static platform::Texture picture(const char* name) { return currentThemeTexture(name); }
    support::ThemeStage stage;
};

TEST_F(Card, ShowsTheThemesPictureOfItsCodesAtTheCardsSize) {
    DX_Card card({0, 0, 64, 86});
    EXPECT_TRUE(card.isClosed());
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_0_0").id());
    card.setCard(3, 12);
    EXPECT_EQ(DX_Card::textureName(3, 12), "IMG_Card_3_12");
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_3_12").id());
    card.setCard(0, 1);  // a joker is not the back
    EXPECT_FALSE(card.isClosed());
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_0_1").id());
    EXPECT_EQ(card.image().width(), 64);
    EXPECT_EQ(card.image().height(), 86);
    card.setCard(9, 99);  // no picture: the back
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_0_0").id());
}

TEST_F(Card, AFlipReportsTheNewCardAtOnceAndShowsItWhenEdgeOn) {
    DX_Card card({0, 0, 64, 86});
    auto flip = card.generateFlipTimeline(2, 14, 0.3);
    EXPECT_EQ(card.face(), 2);
    EXPECT_EQ(card.rank(), 14);
    stage.step(0.1);
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_0_0").id());
    stage.step(0.1);
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_2_14").id());
    stage.step(0.2);
    EXPECT_FLOAT_EQ(card.image().scaleX(), 1);
}

TEST_F(Card, ANewThemeKeepsTheCardItsTintAndItsOffset) {
    DX_Card card({0, 0, 64, 86}, 4, 7);
    card.setKicker(true);
    card.hide();
    stage.themes.changeTheme("sport");
    card.applyTheme();
    EXPECT_EQ(card.image().texture().id(), picture("IMG_Card_4_7").id());
    EXPECT_EQ(card.image().color(), DX_Card::KICKER);
    EXPECT_EQ(card.image().y(), DX_Card::HIDDEN_OFFSET);
    card.setKicker(false);
    EXPECT_EQ(card.image().color(), DX_Card::PLAIN);
}

}  // namespace
