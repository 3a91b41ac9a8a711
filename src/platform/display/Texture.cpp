/*
 * Builds textures as small values over one shared painter texture, and cuts named regions out of a
 * texture by an XML descriptor. The factory functions end in whole, which creates the shared
 * Source; subTexture copies the value, so a part keeps the painter texture alive while having its
 * own rectangle and coordinates. TextureAtlas makes such a part of each descriptor entry and then
 * sorts them by name, the order its binary search depends on.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace platform {

/// The painter texture that every copy of a Texture shares; released with the last copy.
struct Texture::Source {
    Painter* painter = nullptr;
    TextureId id = 0;
    int width = 0;   ///< Pixels.
    int height = 0;  ///< Pixels.

    Source(Painter& p, TextureId i, int w, int h) : painter(&p), id(i), width(w), height(h) {}
    // Copying is ruled out because two sources with one id would destroy the painter texture
    // twice.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { painter->destroyTexture(id); }
};

Texture Texture::whole(Painter& painter, TextureId id, int width, int height, float scale) {
    Texture t;
    t.source_ = std::make_shared<Source>(painter, id, width, height);
    t.id_ = id;
    // A scale of zero or less becomes 1, so that width and height can divide by it.
    t.scale_ = scale > 0 ? scale : 1;
    t.region_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return t;
}

Texture Texture::fromBitmap(Painter& painter, const Bitmap& pixels, float scale, bool smooth) {
    return whole(painter, painter.createTexture(pixels, smooth), pixels.width, pixels.height, scale);
}

Texture Texture::fromSource(Painter& painter, int width, int height, PixelSource source, float scale,
                            bool smooth, PixelRows rows) {
    return whole(painter,
                 painter.createDeferredTexture(width, height, std::move(source), smooth, std::move(rows)),
                 width, height, scale);
}

Texture Texture::fromColor(Painter& painter, float width, float height, std::uint32_t argb, float scale) {
    Bitmap pixels;
    // Sizes round up to whole pixels and to at least one: 10.2 points at scale 1 make 11 pixels,
    // and width() then answers 11, not 10.2.
    pixels.width = std::max(1, static_cast<int>(std::ceil(width * scale)));
    pixels.height = std::max(1, static_cast<int>(std::ceil(height * scale)));
    // Reorders the packed colour into bytes: 0x80FF4020 is stored as FF, 40, 20, 80.
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                  static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    // Widened before multiplying, so that a large bitmap does not overflow int.
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4);
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        pixels.rgba[i] = rgba[i % 4];
    }
    return fromBitmap(painter, pixels, scale, false);
}

Texture Texture::subTexture(Rect region, std::optional<Rect> frame) const {
    Texture t = *this;
    // The region is relative to this texture's own region, so parts of parts add up: (8, 4) inside
    // a part at (100, 50) lies at (108, 54) of the painter texture.
    t.region_ = {region_.x + region.x, region_.y + region.y, region.width, region.height};
    t.frame_ = frame;
    // The copied opaque area was measured in the old region's pixels and would mark wrong places
    // in the new one.
    t.opaque_.reset();
    if (source_ && source_->width > 0 && source_->height > 0) {
        auto w = static_cast<float>(source_->width);
        auto h = static_cast<float>(source_->height);
        // Coordinates are fractions of the whole painter texture, not of the parent part: x 108
        // and width 32 in a 256 pixel source give 0.421875 to 0.546875.
        t.u0_ = t.region_.x / w;
        t.v0_ = t.region_.y / h;
        t.u1_ = t.region_.right() / w;
        t.v1_ = t.region_.bottom() / h;
    }
    return t;
}

float Texture::width() const {
    // The frame wins over the region: a region 40 pixels wide in a frame of 50 at scale 2 measures
    // 25 points.
    return (frame_ ? frame_->width : region_.width) / scale_;
}
float Texture::height() const {
    return (frame_ ? frame_->height : region_.height) / scale_;
}

Point Texture::uvAt(float px, float py) const {
    // An empty region has nothing to interpolate over, so its top-left coordinates are answered
    // instead of dividing by zero.
    if (region_.width <= 0 || region_.height <= 0) {
        return {u0_, v0_};
    }
    // With u from 0.25 to 0.75 across 64 pixels, px 16 gives 0.375.
    return {u0_ + (u1_ - u0_) * px / region_.width, v0_ + (v1_ - v0_) * py / region_.height};
}

namespace {
// The descriptor is read here with the XML library directly; it is the only XML the display
// list reads, and it needs nothing beyond elements and attributes.
struct AtlasEntry {
    std::string name;
    Rect region;
    std::optional<Rect> frame;
    std::optional<Rect> opaque;
};

std::vector<AtlasEntry> parseAtlasDescriptor(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        throw std::runtime_error("invalid texture atlas descriptor");
    }
    pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) {
        throw std::runtime_error("invalid texture atlas descriptor");
    }
    std::vector<AtlasEntry> entries;
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        AtlasEntry e;
        e.name = sub.attribute("name").as_string();
        // A missing attribute reads as 0, or as an empty name, so an incomplete entry is kept
        // rather than refused.
        e.region = {sub.attribute("x").as_float(), sub.attribute("y").as_float(),
                    sub.attribute("width").as_float(), sub.attribute("height").as_float()};
        // Both sizes must be present for a frame to count; its offsets may be absent and are then
        // 0. The opaque area follows the same rule.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            e.frame = Rect{sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(),
                           sub.attribute("frameWidth").as_float(), sub.attribute("frameHeight").as_float()};
        }
        if (sub.attribute("opaqueWidth") && sub.attribute("opaqueHeight")) {
            e.opaque =
                Rect{sub.attribute("opaqueX").as_float(), sub.attribute("opaqueY").as_float(),
                     sub.attribute("opaqueWidth").as_float(), sub.attribute("opaqueHeight").as_float()};
        }
        entries.push_back(std::move(e));
    }
    return entries;
}
}  // namespace

TextureAtlas::TextureAtlas(Texture texture, std::string_view descriptorXml) : texture_(std::move(texture)) {
    for (AtlasEntry& e : parseAtlasDescriptor(descriptorXml)) {
        Texture region = texture_.subTexture(e.region, e.frame);
        // Has to follow subTexture, which clears the opaque area.
        region.setOpaqueArea(e.opaque);
        entries_.push_back({std::move(e.name), std::move(region)});
    }
    // The stable sort keeps entries of equal name in document order, so find answers the first of
    // them.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

const Texture* TextureAtlas::find(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    // The search stops at the first name not less than the one asked for, which may be another:
    // looking for "b" among "a" and "c" lands on "c", hence the comparison. The pointer leads into
    // entries_ and is good only while the atlas lives.
    return it != entries_.end() && it->name == name ? &it->texture : nullptr;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) {
        if (e.name.starts_with(prefix)) {
            out.push_back(e.name);
        }
    }
    return out;
}

}  // namespace platform
