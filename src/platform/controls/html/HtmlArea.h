#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Stage;

/// A box that shows an HTML page, scrolled vertically by a touch drag or the mouse wheel
/// and clipped to its size. The page is laid out with a short style sheet of its own and
/// the font named by fontName(). Nothing is fetched: pictures come only from those given to
/// addImage() under the name the page uses as their address, every other address (pictures,
/// style sheets) is refused, links show as links but lead nowhere, and scripts do not run.
/// A page too big or too deeply nested to lay out in good time is shown as its plain text.
class HtmlArea : public DisplayObject {
public:
    /// Points the wheel scrolls a notch.
    static constexpr float kWheelStep = 24;

    HtmlArea(float width, float height);
    ~HtmlArea() override;

    /// Lays the page out at once and scrolls to its top.
    void loadHtml(std::string_view html);
    bool showsPlainText() const { return plainText_; }
    /// The words of the page as laid out, in drawing order and joined by spaces (for checks).
    std::string shownText() const;
    /// The addresses the page asked for and was refused.
    const std::vector<std::string>& refusedUrls() const;

    /// A picture the page may show, by the address it gives (the src of an <img>).
    void addImage(std::string name, Texture texture);

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);

    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;

    float scrollY() const { return scrollY_; }
    void setScrollY(float y);
    float maxScrollY() const;
    /// The height of the laid-out page.
    float contentHeight() const;

    /// Lays the area over everything on `stage`, at a rectangle given in device pixels (as a
    /// native view over the stage would be placed), as the stage's topmost child.
    void showOver(Stage& stage, const Rect& devicePixels);

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;
    // The page draws what its document laid out, which changes apart from any setter.
    bool drawsAnewEachFrame() const override { return true; }

private:
    struct Page;
    void onTouch(Event& event);
    void onWheel(Event& event);
    void onAddedToStage(Event& event);
    void onRemovedFromStage(Event& event);
    void relayout(float pixelScale) const;

    float width_;
    float height_;
    std::string fontName_ = "Verdana";
    float fontSize_ = 12;
    std::string html_;
    bool plainText_ = false;
    float scrollY_ = 0;
    std::map<std::string, Texture, std::less<>> images_;
    std::unique_ptr<Page> page_;
    Stage* wheelSource_ = nullptr;
};

}  // namespace platform
