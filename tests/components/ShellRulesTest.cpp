#include <gtest/gtest.h>

#include "components/DX_ViewAnnouncement.h"
#include "components/DX_ViewNicknameSetup.h"
#include "components/DX_ViewUpdate.h"

namespace {

TEST(AnnouncementPage, LinksBecomePlainTextButABareOpeningTagStays) {
    EXPECT_EQ(DX_ViewAnnouncement::withoutLinks(R"(<p>Lihat <A HREF="x">promo</A> dan <a>ini</a></p>)"),
              "<p>Lihat promo dan <a>ini</p>");
}

TEST(AnnouncementPage, TheWebViewLiesBetweenTheTitleAndOk) {
    // A 960 by 540 viewport centred on a 1000 pixel wide device.
    const platform::Rect area = DX_ViewAnnouncement::browserArea({20, 0, 960, 540}, 1000);
    EXPECT_FLOAT_EQ(area.x, 100);
    EXPECT_FLOAT_EQ(area.y, 100);
    EXPECT_FLOAT_EQ(area.width, 800);
    EXPECT_FLOAT_EQ(area.height, 356.4f);
}

TEST(NicknameRules, TheFirstFailingCheckGivesTheMessage) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Nama samaran terlalu pendek, panjang minimum adalah 3 karakter"},
        {"ab", "Nama samaran terlalu pendek, panjang minimum adalah 3 karakter"},
        {"abcdefghijklm", "Nama samaran terlalu panjang, panjang maksimum adalah 12 karakter"},
        {"Nama Samaran", "Nama samaran tidak boleh kosong."},
        {"abc", nullptr},
        {"abcdefghijkl", nullptr},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const char* refusal = DX_ViewNicknameSetup::refusal(text, false);
        EXPECT_EQ(refusal ? std::string(refusal) : "", message ? std::string(message) : "");
    }
}

TEST(UpdateProgress, BarAndTextFollowThePercentage) {
    const std::tuple<double, float, const char*> cases[] = {
        {0, 0, "0%"},     {0.01, 0.0001f, "0.01%"}, {37.5, 0.375f, "37.5%"}, {50, 0.5f, "50%"},
        {100, 1, "100%"}, {120, 0, "120%"},         {-1, 0, "-1%"},
    };
    for (const auto& [percent, scale, text] : cases) {
        SCOPED_TRACE(percent);
        EXPECT_FLOAT_EQ(DX_ViewUpdate::progressScale(percent), scale);
        EXPECT_EQ(DX_ViewUpdate::progressText(percent), text);
    }
}

TEST(UpdateDescription, TheChangelogsMarksBreakLines) {
    EXPECT_EQ(DX_ViewUpdate::description("1.0.0", "1.1.0", R"(Cepat\nStabil)"),
              "Current version: 1.0.0\nAvailable version: 1.1.0\n\n[Changelog]\nCepat\nStabil");
    EXPECT_EQ(DX_ViewUpdate::description("1", "2", ""),
              "Current version: 1\nAvailable version: 2\n\n[Changelog]\n");
}

}  // namespace
