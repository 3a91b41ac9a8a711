/*
 * Loads a BMFont description into tables of characters and kerning pairs, kept in points at the
 * native size, and answers queries by scaling those entries. The constructor does all the parsing
 * and refuses a native size of zero, which the queries divide by.
 */
#include "platform/text/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
[[noreturn]] void invalid() {
    throw std::invalid_argument("invalid bitmap font descriptor");
}
}  // namespace

BitmapFont::BitmapFont(Texture texture, std::string_view descriptorXml) : texture_(std::move(texture)) {
    pugi::xml_document doc;
    if (!doc.load_buffer(descriptorXml.data(), descriptorXml.size())) {
        invalid();
    }
    pugi::xml_node font = doc.child("font");
    pugi::xml_node info = font.child("info");
    pugi::xml_node common = font.child("common");
    if (!font || !info || !common) {
        invalid();
    }
    // At a texture scale of 2, a descriptor size of 32 becomes 16 points. A scale of zero or less
    // counts as 1, which keeps the divisions below defined.
    const float scale = texture_.scale() > 0 ? texture_.scale() : 1;
    // Some tools write the size negative to say that it is the height of the characters.
    nativeSize_ = std::fabs(info.attribute("size").as_float()) / scale;
    lineHeight_ = common.attribute("lineHeight").as_float() / scale;
    // pugixml reads a missing or non-numeric attribute as 0, so those are refused here too.
    if (nativeSize_ <= 0 || lineHeight_ <= 0) {
        invalid();
    }
    for (pugi::xml_node c : font.child("chars").children("char")) {
        auto id = static_cast<char32_t>(c.attribute("id").as_uint());
        // The region stays in the descriptor's pixels for cutting the texture, while the metrics
        // are divided into points.
        Rect region{c.attribute("x").as_float(), c.attribute("y").as_float(), c.attribute("width").as_float(),
                    c.attribute("height").as_float()};
        Char entry{c.attribute("xadvance").as_float() / scale,
                   {c.attribute("xoffset").as_float() / scale, c.attribute("yoffset").as_float() / scale,
                    region.width / scale, region.height / scale},
                   {}};
        if (!region.empty()) {
            entry.texture = texture_.subTexture(region);
        }
        // A repeated id replaces the earlier entry.
        chars_[id] = std::move(entry);
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        kernings_[{static_cast<char32_t>(k.attribute("first").as_uint()),
                   static_cast<char32_t>(k.attribute("second").as_uint())}] =
            k.attribute("amount").as_float() / scale;
    }
}

// The pixel scale and the bold and italic flags are ignored, since the picture is fixed. On false,
// out is left as it was.
bool BitmapFont::glyph(char32_t c, float size, float, bool, bool, Glyph& out) {
    auto found = chars_.find(c);
    if (found == chars_.end()) {
        return false;
    }
    // A font of native size 16 asked for size 24 has a factor of 1.5, so an advance of 10 becomes
    // 15.
    float factor = size / nativeSize_;
    const Char& ch = found->second;
    out.advance = ch.advance * factor;
    out.box = {ch.box.x * factor, ch.box.y * factor, ch.box.width * factor, ch.box.height * factor};
    out.texture = ch.texture;
    return true;
}

// Pairs are ordered: A before V and V before A are separate entries.
float BitmapFont::kerning(char32_t left, char32_t right, float size) const {
    auto found = kernings_.find({left, right});
    return found != kernings_.end() ? found->second * size / nativeSize_ : 0;
}

float BitmapFont::lineHeight(float size) const {
    return lineHeight_ * size / nativeSize_;
}

}  // namespace platform
