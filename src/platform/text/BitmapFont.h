#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/display/Texture.h"
#include "platform/text/Font.h"

namespace platform {

/// A font drawn from a picture of its characters, described by a BMFont XML document
/// (<font><info size/><common lineHeight/><chars><char id x y width height xoffset
/// yoffset xadvance/>...</chars><kernings><kerning first second amount/>...</kernings>).
/// The picture may be a region of an atlas; the descriptor's numbers are in its pixels, and
/// the texture's scale turns them into points. Every size scales from the font's own.
class BitmapFont final : public Font {
public:
    /// Throws std::invalid_argument "invalid bitmap font descriptor" when the text is not such a document.
    BitmapFont(Texture texture, std::string_view descriptorXml);

    bool glyph(char32_t c, float size, float pixelScale, bool bold, bool italic, Glyph& out) override;
    float kerning(char32_t left, char32_t right, float size) const override;
    float lineHeight(float size) const override;

    /// The size the picture was drawn at, in points.
    float nativeSize() const { return nativeSize_; }

private:
    struct Char {
        float advance;
        Rect box;  ///< In points at the native size.
        Texture texture;
    };
    struct PairHash {
        std::size_t operator()(const std::pair<char32_t, char32_t>& p) const {
            return std::hash<std::uint64_t>()((std::uint64_t{p.first} << 32) | p.second);
        }
    };

    Texture texture_;
    float nativeSize_ = 0;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Char> chars_;
    std::unordered_map<std::pair<char32_t, char32_t>, float, PairHash> kernings_;
};

}  // namespace platform
