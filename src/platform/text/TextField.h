#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"

namespace platform {

/// A box of text on the display list, drawn with a font from the registry. Its size is the
/// box's: setting width or height resizes the box instead of scaling the text. With
/// auto-size the box follows the text; with shrink-to-fit the text follows the box. The
/// glyphs land on whole device pixels wherever the field stands, as long as it is not
/// rotated, so that small text stays crisp.
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string utf8);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setFontName(std::string name);
    void setFontSize(float size);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setHorizontalAlign(HorizontalAlign align);
    void setVerticalAlign(VerticalAlign align);
    void setKerning(bool on);
    std::uint32_t color() const override { return format_.color; }
    void setColor(std::uint32_t rgb) override;

    bool wordWrap() const { return box_.wordWrap; }
    void setWordWrap(bool on);
    AutoSize autoSize() const { return box_.autoSize; }
    void setAutoSize(AutoSize autoSize);
    bool shrinkToFit() const { return box_.shrinkToFit; }
    void setShrinkToFit(bool on);

    void setWidth(float w) override;
    void setHeight(float h) override;
    Rect localBounds() const override;
    /// Where the text stands inside the box.
    Rect textBounds() const;
    /// The layout for the last device scale the field was drawn at (2 until it is drawn).
    const TextLayout& layout() const;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;

private:
    const TextLayout& layoutFor(float pixelScale) const;
    void setBox(const TextBox& box);
    /// The glyphs go at once: each holds its font's page, which a field out of sight would
    /// otherwise keep on the GPU after a theme change gave it another font.
    void invalidate() {
        stale_ = true;
        layout_.glyphs.clear();
        markChanged();
    }

    std::string text_;
    std::u32string characters_;  ///< The text decoded, as the layout reads it.
    TextFormat format_;
    TextBox box_;
    mutable TextLayout layout_;
    mutable float layoutScale_ = 2;
    mutable bool stale_ = true;
};

}  // namespace platform
