// The announcement page comes from the server as HTML: any page lays out (or falls back to
// its plain text) quickly, scrolls and draws.
#include <memory>

#include "FuzzTarget.h"
#include "platform/controls/html/HtmlArea.h"
#include "platform/display/Stage.h"
#include "platform/text/Font.h"
#include "support/StubPainter.h"

namespace {

// Every character 6 points wide on lines 12 points high; the layout, not the glyphs, is
// what is tried here.
class FixedFont final : public platform::Font {
public:
    bool glyph(char32_t c, float, float, bool, bool, platform::Glyph& out) override {
        out.advance = c == U' ' ? 3 : 6;
        return true;
    }
    float lineHeight(float) const override { return 12; }
};

const bool kFontRegistered = (platform::registerFont("Fixed", std::make_shared<FixedFont>()), true);

}  // namespace

FUZZ_TARGET(html) {
    (void)kFontRegistered;
    support::StubPainter painter;
    platform::Stage stage;
    stage.setDeviceSize(960, 540);
    platform::HtmlArea area(200, 120);
    area.setFontName("Fixed");
    area.addImage("logo.png", platform::Texture::fromColor(painter, 40, 20, 0xFF336699));
    stage.addChild(area);

    area.loadHtml(input);
    (void)area.shownText();
    fuzz::check(area.maxScrollY() >= 0, "a page never scrolls above its top");
    area.setScrollY(area.maxScrollY() + 50);
    fuzz::check(area.scrollY() <= area.maxScrollY(), "scrolling stops at the page's end");
    platform::FrameList frame;
    stage.buildFrame(frame);

    // A narrower box lays the same page out again.
    area.setSize(90, 60);
    stage.buildFrame(frame);
}
