/*
 * Follows the notification banner and the tooltip on the static foreground layer. The banner works
 * through a queue: a notice slides in, holds, slides out and makes way for the next, so its tests
 * move to fixed moments and compare title, position and state. The tooltip has no timing; it joins
 * the layer when shown and leaves it when hidden. Both are made by factory functions that are
 * given the layer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/base/RG_Root.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/elements/RG_Notification.h"
#include "engine/elements/RG_Tooltip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/ClientHarness.h"

namespace {

using testing_support::ClientHarness;

platform::Sprite& topLayer() {
    return RG_Root::layers->layerStaticForeground();
}

class Banner : public testing::Test {
protected:
    platform::Texture picture(float width, float height) {
        return platform::Texture::fromColor(client.window, width, height, 0xFF336699);
    }
    /// Steps the clock to `ms` after the start of the test.
    void stepTo(std::int64_t ms) {
        // Takes moments counted from the start of the test and steps only the difference:
        // stepTo(800) after stepTo(400) advances 400 ms. The moments must therefore not go
        // backwards.
        client.step(ms - elapsed);
        elapsed = ms;
    }

    // Declared ahead of the banner, whose initialiser already reads RG_Root::layers.
    ClientHarness client;
    std::unique_ptr<RG_Notification> banner = RG_Notification::makeBanner(topLayer());
    std::int64_t elapsed = 0;
};

TEST_F(Banner, QueuedNoticesShowOneAtATimeSlidingInHoldingAndSlidingOut) {
    banner->addNotification("Satu");
    banner->addNotification("Dua");
    banner->addNotification("Tiga");
    EXPECT_EQ(banner->parent(), &topLayer());
    EXPECT_EQ(banner->x(), 240);
    // With x at 240 and the pivot at 64, the banner's left edge stands at 176.
    EXPECT_EQ(banner->pivotX(), 64);

    // Each notice takes 3 s: 0.75 s in, 1.5 s held, 0.75 s out; the next follows at once.
    struct Moment {
        std::int64_t ms;
        const char* title;
        bool holding;
        float y;  ///< NaN while sliding.
    };
    constexpr float kSliding = std::numeric_limits<float>::quiet_NaN();
    // Holding lasts until the slide out has ended.
    const Moment moments[] = {
        {400, "Satu", false, kSliding}, {800, "Satu", true, 0},          {2200, "Satu", true, 0},
        {2300, "Satu", true, kSliding}, {2950, "Satu", true, kSliding},  {3050, "Dua", false, kSliding},
        {3800, "Dua", true, 0},         {6050, "Tiga", false, kSliding}, {9100, "Tiga", false, -100},
    };
    // The first notice slides in until 750 ms, stands until 2250 and is gone at 3000, so at 2300
    // it is already moving while holding is still true. The third runs from 6000 to 9000; at 9100
    // the banner rests at -100 and still names it as the current notice.
    for (const Moment& m : moments) {
        stepTo(m.ms);
        SCOPED_TRACE(m.ms);
        EXPECT_EQ(banner->currentNotification().title, m.title);
        EXPECT_EQ(banner->title().text(), m.title);
        EXPECT_EQ(banner->holding(), m.holding);
        // NaN is unequal even to itself, so it needs its own branch. While sliding, the test asks
        // only that the banner is at neither end, which leaves the easing curve open.
        if (std::isnan(m.y)) {
            EXPECT_NE(banner->y(), 0);
            EXPECT_NE(banner->y(), -100);
        } else {
            EXPECT_FLOAT_EQ(banner->y(), m.y);
        }
    }
    EXPECT_EQ(banner->queued(), 0u);
    EXPECT_FALSE(banner->isAnimating());
    EXPECT_EQ(banner->parent(), &topLayer()) << "it waits in its hidden place";

    // Idle again: the next notice shows at once.
    banner->addNotification("Empat");
    // No time is stepped here: an idle banner takes the notice within the call itself.
    EXPECT_EQ(banner->title().text(), "Empat");
}

TEST_F(Banner, ANoticeAddedWhileOneHoldsWaitsForItToGo) {
    banner->addNotification("Menang");
    stepTo(1000);
    ASSERT_TRUE(banner->holding());
    banner->addNotification("Kalah");
    EXPECT_EQ(banner->title().text(), "Menang");
    // The notice on show is not counted among the queued ones.
    EXPECT_EQ(banner->queued(), 1u);
    // 2900 and 3100 lie on either side of the change at 3000 ms.
    stepTo(2900);
    EXPECT_EQ(banner->title().text(), "Menang");
    stepTo(3100);
    EXPECT_EQ(banner->title().text(), "Kalah");
}

TEST_F(Banner, ShowsDescriptionAndIconOnlyForTheNoticesThatHaveThem) {
    banner->addNotification("Judul saja");
    // Waits behind the first notice, so its description and icon must not show until that one has
    // gone.
    banner->addNotification("Lengkap", "Keterangan", picture(64, 64));
    EXPECT_TRUE(banner->title().visible());
    EXPECT_FALSE(banner->description().visible());
    EXPECT_FALSE(banner->icon().visible());
    EXPECT_TRUE(banner->background().visible());

    stepTo(3100);
    EXPECT_TRUE(banner->description().visible());
    EXPECT_EQ(banner->description().text(), "Keterangan");
    ASSERT_TRUE(banner->icon().visible());
    // A 64-point icon is stretched into its 28-point box.
    const platform::Rect icon = banner->icon().bounds();
    EXPECT_EQ(icon.x, 2);
    EXPECT_EQ(icon.y, 2);
    EXPECT_FLOAT_EQ(icon.width, 28);
    EXPECT_FLOAT_EQ(icon.height, 28);
}

TEST_F(Banner, TouchesPassThroughToWhatLiesBelow) {
    platform::Quad table(480, 270, 0x006600);
    // Fills the stage, so a touch that the banner lets through lands on it.
    RG_Root::layers->layerMiddle().addChild(table);
    banner->addNotification("Saldo", "Kredit bertambah");
    stepTo(1000);
    // The icon, texts and background at the top of the stage.
    for (platform::Point p : {platform::Point{180, 16}, platform::Point{220, 8}, platform::Point{280, 24}}) {
        EXPECT_EQ(client.objectAt(p), &table) << p.x << ", " << p.y;
    }
}

class Tooltip : public testing::Test {
protected:
    ClientHarness client;
    std::unique_ptr<RG_Tooltip> tooltip =
        RG_Tooltip::makeTooltip(platform::Texture::fromColor(client.window, 32, 32, 0xFFFFFFCC), topLayer());
};

TEST_F(Tooltip, ShowsStandingOnThePointOnTopOfItsLayerAndHides) {
    EXPECT_EQ(tooltip->parent(), nullptr);
    platform::Quad other(10, 10, 0);
    tooltip->show(100, 200, "Taruhan", "Jumlah taruhan per ronde");
    // Goes on top of the tooltip, so the second show has to bring the tooltip back to the front.
    topLayer().addChild(other);
    tooltip->show(120, 210, "Kredit", "Saldo permainan");
    EXPECT_EQ(topLayer().childIndex(*tooltip), static_cast<int>(topLayer().numChildren()) - 1);
    EXPECT_EQ(tooltip->title().text(), "Kredit");
    EXPECT_EQ(tooltip->description().text(), "Saldo permainan");
    const platform::Rect box = tooltip->bounds();
    EXPECT_FLOAT_EQ(box.x, 120);
    // The point given to show is the tooltip's bottom left corner: 210 less its height of 64 puts
    // the top at 146.
    EXPECT_FLOAT_EQ(box.y, 210 - 64);
    EXPECT_FLOAT_EQ(box.width, 128);
    EXPECT_FLOAT_EQ(box.height, 64);
    EXPECT_FLOAT_EQ(tooltip->title().format().size, 8);
    EXPECT_EQ(tooltip->title().format().vertical, platform::VerticalAlign::Top);

    tooltip->hide();
    EXPECT_EQ(tooltip->parent(), nullptr);
    tooltip->hide();  // Hiding a hidden tooltip changes nothing.
    EXPECT_EQ(tooltip->parent(), nullptr);
}

TEST_F(Tooltip, SetDimensionScalesTheWholeTooltip) {
    // The box is 128 by 64, so this doubles the width and halves the height by scaling.
    tooltip->setDimension(256, 32);
    EXPECT_FLOAT_EQ(tooltip->width(), 256);
    EXPECT_FLOAT_EQ(tooltip->height(), 32);
    EXPECT_FLOAT_EQ(tooltip->tooltipWidth(), 128) << "the box itself keeps its size";
    // Measured in the tooltip's own coordinates, where its scale has no effect.
    EXPECT_FLOAT_EQ(tooltip->title().bounds(&*tooltip).width, 116);
}

}  // namespace
