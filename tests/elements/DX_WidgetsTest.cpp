/*
 * Checks what buttons, check boxes, number texts, paytable rows and marquees display, using a
 * theme of flat coloured textures. The fixture makes that theme current before a test body runs,
 * so the elements built there can take their pictures and fonts from it. Elements go on the stage
 * where hovering, touches or bounds matter, and time moves only through stage.step or direct calls
 * to update. The number text runs outside the fixture, as it needs no theme.
 */
#include <gtest/gtest.h>

#include "elements/DX_Button.h"
#include "elements/DX_CheckBox.h"
#include "elements/DX_Combination.h"
#include "elements/DX_MovingText.h"
#include "elements/DX_NumberText.h"
#include "platform/display/AssetManager.h"
#include "platform/text/Font.h"
#include "support/ThemeStage.h"
#include "themes/DX_Theme.h"

namespace {

/// A theme of plain textures, sized as the baked ones, and the system font under its own name.
class PlainTheme final : public DX_Theme {
public:
    explicit PlainTheme(platform::Painter& painter) : painter_(painter) {}
    void load() override {
        pAssets = std::make_unique<platform::AssetManager>(painter_, 2);
        // Each picture is registered twice, plain and with the "_2" suffix, in different colours,
        // so a test can tell the two apart by texture id. The small picture is 72 by 24 although
        // its button is expected to measure 69 by 19; the other two buttons match their pictures.
        for (auto [name, w, h] : {std::tuple{"IMG_ButtonSmall", 72, 24},
                                  {"IMG_ButtonMedium", 58, 19},
                                  {"IMG_ButtonBig", 136, 19}}) {
            pAssets->addTexture(name, platform::Texture::fromColor(painter_, w, h, 0xFF336699, 2));
            pAssets->addTexture(std::string(name) + "_2",
                                platform::Texture::fromColor(painter_, w, h, 0xFF6699CC, 2));
        }
        // The name differs from the "Verdana" a new button label starts with, so a test can see
        // whether the theme's font was applied.
        font_1 = {"PlainLabels", nullptr};
    }
    // The base class unloads first, while pAssets still exists; only then are the textures
    // dropped.
    void unload() override {
        DX_Theme::unload();
        pAssets.reset();
    }

private:
    // Held by reference: load draws its textures with it, so the painter must outlive the theme.
    platform::Painter& painter_;
};

class WidgetsTest : public ::testing::Test {
protected:
    // The theme must be registered before it can be made current. "PlainLabels" is just a second
    // name for the Verdana face, so text set in it can be measured like any other.
    void SetUp() override {
        stage.themes.registerTheme(std::make_unique<PlainTheme>(stage.painter), "plain");
        stage.themes.changeTheme("plain");
        platform::registerFont("PlainLabels", platform::findFont("Verdana"));
    }
    support::ThemeStage stage;
};

TEST(NumberText, GroupsDigitsByDotsAndCutsFractions) {
    struct Row {
        double value;
        const char* shown;
    };
    // The cases cover both sides of the first separator (999 and 1000), a fraction that is cut and
    // not rounded (1234567.9 ends in 567), and -0.7, which loses its sign together with its
    // fraction.
    for (Row row : {Row{0, "0"}, Row{999, "999"}, Row{1000, "1.000"}, Row{1234567, "1.234.567"},
                    Row{1234567.9, "1.234.567"}, Row{-1234, "-1.234"}, Row{-0.7, "0"}}) {
        // The constructor's text is shown as given: "500000" gets no dots until setNumber formats
        // a value.
        DX_NumberText text(100, 20, "500000");
        EXPECT_EQ(text.text(), "500000");
        text.setNumber(row.value);
        EXPECT_EQ(text.text(), row.shown) << row.value;
    }
}

// The label of every type sits centred on the face and within it, however long it is.
TEST_F(WidgetsTest, AButtonLabelIsCentredOnItsFaceAndShrinksToFit) {
    struct Row {
        const char* type;
        float faceWidth;
        float fontSize;
    };
    for (Row row : {Row{"Small", 69, 14}, Row{"Medium", 58, 16}, Row{"Big", 136, 16}}) {
        // One label that fits at full size and one that is too long for any of the three faces at
        // that size.
        for (const char* text : {"OK", "PERMAINAN BARU SEKARANG"}) {
            DX_Button button(row.type, text);
            stage.stage.addChild(button);
            EXPECT_FLOAT_EQ(button.width(), row.faceWidth) << row.type;
            EXPECT_FLOAT_EQ(button.height(), 19) << row.type;
            // Measured in the button's own coordinates, so the label's middle can be compared with
            // half the face: 34.5 for the small button.
            platform::Rect label = button.label().bounds(&button);
            EXPECT_FLOAT_EQ(label.x + label.width / 2, row.faceWidth / 2) << row.type;
            // The ink is measured inside the label, so it has to lie between 0 and the label's
            // width.
            platform::Rect ink = button.label().textBounds();
            EXPECT_GE(ink.x, 0) << row.type << " " << text;
            EXPECT_LE(ink.right(), label.width) << row.type << " " << text;
            // An upper bound only, because the long text is set smaller to fit.
            EXPECT_LE(button.label().layout().fontSize, row.fontSize);
        }
    }
    DX_Button ok("Small", "OK");
    EXPECT_EQ(ok.label().layout().fontSize, 14);
    EXPECT_THROW(DX_Button("Huge", "OK"), std::invalid_argument);
}

TEST_F(WidgetsTest, AButtonFetchesItsTexturesAndFontFromTheCurrentTheme) {
    DX_Button button("Medium", "LOGIN");
    EXPECT_EQ(button.upTexture().id(), currentThemeTexture("IMG_ButtonMedium").id());
    // The picture comes from the theme on construction, but the label keeps its default font until
    // applyTheme is called.
    EXPECT_EQ(button.label().format().font, "Verdana");
    button.applyTheme();
    EXPECT_EQ(button.label().format().font, "PlainLabels");
    button.setStateName("ON");
    EXPECT_EQ(button.stateName(), "ON");
}

// Pointer and disabled share the "_2" picture; only the disabled face is dimmed.
TEST_F(WidgetsTest, AButtonUnderThePointerLooksUnlikeADisabledOne) {
    DX_Button button("Small", "BET");
    stage.stage.addChild(button);
    // Dimming is applied to the sprite that holds the image, so the alpha is read there and not on
    // the image.
    const platform::Sprite& face = *button.image().parent();
    const auto over = currentThemeTexture("IMG_ButtonSmall_2").id();
    stage.stage.mouseHover({10, 10});
    ASSERT_EQ(button.state(), platform::ButtonState::Over);
    EXPECT_EQ(button.image().texture().id(), over);
    EXPECT_FLOAT_EQ(face.alpha(), 1);
    button.setEnabled(false);
    EXPECT_EQ(button.image().texture().id(), over);
    EXPECT_LT(face.alpha(), 0.6f);
    button.setEnabled(true);
    EXPECT_FLOAT_EQ(face.alpha(), 1);
}

TEST_F(WidgetsTest, ACheckBoxTogglesItsMark) {
    DX_CheckBox box("INGAT SAYA");
    EXPECT_FALSE(box.isToggled);
    EXPECT_FALSE(box.mark().visible());
    // Disabling an unticked box leaves it unticked, and it does not lock the box: the toggle that
    // follows still works.
    box.disable();
    EXPECT_FALSE(box.isToggled);
    box.toggle();
    EXPECT_TRUE(box.isToggled && box.mark().visible());
    box.toggle();
    EXPECT_FALSE(box.isToggled || box.mark().visible());
    EXPECT_EQ(box.label().format().font, "PlainLabels");
}

TEST_F(WidgetsTest, APaytableRowBlinksAndResumesWhereItStopped) {
    DX_Combination row({2, 0, 140, 14}, {90, 0, 80, 14}, 12, 12);
    DX_Combination extra({0, 0, 224, 18}, {0, 0, 224, 18}, 16, 16);
    EXPECT_EQ(row.label().format().size, 12);
    EXPECT_EQ(extra.scoreTextfield().format().size, 16);

    row.startAnimation();
    row.stopAnimation();
    stage.step(0.5);
    EXPECT_FALSE(row.backgroundQuad().visible());

    row.startAnimation();
    stage.step(0.15);
    row.stopAnimation();
    EXPECT_FALSE(row.backgroundQuad().visible());
    row.startAnimation();
    // The running times add up, 0.15 + 0.06 = 0.21 s, while the 0.5 s stepped when the row was
    // stopped counts for nothing. The background is on at 0.21 s and off again by 0.41 s.
    stage.step(0.06);  // 0.21 s into the cycle.
    EXPECT_TRUE(row.backgroundQuad().visible());
    stage.step(0.2);
    EXPECT_FALSE(row.backgroundQuad().visible());
}

TEST_F(WidgetsTest, AMarqueeRunsItsItemsInTurnAndStopsUnderATouch) {
    DX_MovingText marquee({22, 0, 200, 16}, 12);
    stage.stage.addChild(marquee);
    marquee.addListeners();
    std::vector<std::shared_ptr<DX_MovingTextItem>> items;
    for (const char* text : {"one", "two", "three"}) {
        items.push_back(std::make_shared<DX_MovingTextItem>(DX_MovingTextItem{text}));
    }
    marquee.setTextArray(items);

    // The text shown right after each wrap, when the line starts again at the clip's right edge.
    auto runToWrap = [&] {
        // Moves the line off the right edge first; without this step the loop would find x at 222
        // already and end at once. 222 is the clip's left edge plus its width, 22 + 200.
        marquee.update(100);
        // The frame limit keeps a line that never wraps from hanging the test.
        for (int frame = 0; frame < 10000 && marquee.text().x() < 222; ++frame) {
            marquee.update(100);
        }
        return marquee.text().text();
    };
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(runToWrap());
    }
    // Only texts seen after a wrap are recorded, so the item on show before the first wrap is
    // missing. Four wraps go once round the three items and come back to "three".
    EXPECT_EQ(seen, (std::vector<std::string>{"three", "one", "two", "three"}));

    stage.stage.touchBegan(0, {100, 8});
    float x = marquee.text().x();
    marquee.update(1000);
    EXPECT_FLOAT_EQ(marquee.text().x(), x);
    stage.stage.touchEnded(0, {100, 8});
    marquee.update(1000);
    EXPECT_FLOAT_EQ(marquee.text().x(), x - 20);

    // Plain text replaces the item list: tags are stripped, the entity is decoded, and the line
    // carries on from where it was.
    marquee.setText("<b>Bonus</b> &amp; hadiah");
    EXPECT_EQ(marquee.text().text(), "Bonus & hadiah");
    EXPECT_FLOAT_EQ(marquee.text().x(), x - 20);
    EXPECT_FALSE(marquee.isHaveItem());
}

}  // namespace
