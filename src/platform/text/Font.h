#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform {

/// One character of a font at one size, in points.
struct Glyph {
    float advance = 0;  ///< How far the pen moves on.
    Rect box;           ///< The picture, relative to the pen at the top of the line.
    Texture texture;    ///< Empty for a character that shows nothing (a space).
};

/// A typeface that text fields draw with: a bitmap font, or a system font rasterised for
/// the device. Sizes are in points; `pixelScale` is device pixels per point, which a font
/// that rasterises its own glyphs uses to draw them at the device's resolution.
class Font {
public:
    virtual ~Font() = default;

    /// Makes the glyphs of `text` ready at this size, so that the glyph lookups that follow
    /// do not each touch the GPU. Bitmap fonts have nothing to do.
    virtual void prepare(std::u32string_view /*text*/, float /*size*/, float /*pixelScale*/, bool /*bold*/,
                         bool /*italic*/) {}
    /// False when the font has no such character: the text skips it.
    virtual bool glyph(char32_t c, float size, float pixelScale, bool bold, bool italic, Glyph& out) = 0;
    /// The adjustment of the pen between two characters, in points.
    virtual float kerning(char32_t /*left*/, char32_t /*right*/, float /*size*/) const { return 0; }
    virtual float lineHeight(float size) const = 0;
};

/// The fonts that text fields find by name. Names compare without regard to case, since
/// the client writes "Verdana" and "verdana" alike. The registry is process-wide; the
/// engine empties it when it shuts down.
void registerFont(std::string_view name, std::shared_ptr<Font> font);
void unregisterFont(std::string_view name);
void clearFonts();
/// Null when no font has that name.
std::shared_ptr<Font> findFont(std::string_view name);

}  // namespace platform
