#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

namespace platform {

/// A picture on the GPU as the display list uses it: a rectangle of a painter texture.
/// A texture is a small value; copies share the painter texture, which is released when the
/// last copy goes (the painter must outlive every texture made on it). Its size in points is
/// its size in pixels divided by its scale factor.
class Texture {
public:
    Texture() = default;

    /// Uploads `pixels` as a new painter texture covering the whole bitmap.
    static Texture fromBitmap(Painter& painter, const Bitmap& pixels, float scale = 1, bool smooth = true);
    /// A painter texture of `width` by `height` pixels that `source` makes when the painter
    /// needs them, or that `rows` makes a row at a time; see Painter::createDeferredTexture.
    static Texture fromSource(Painter& painter, int width, int height, PixelSource source, float scale = 1,
                              bool smooth = true, PixelRows rows = {});
    /// A plain texture of one colour (0xAARRGGBB), `width` by `height` points at `scale`.
    static Texture fromColor(Painter& painter, float width, float height, std::uint32_t argb,
                             float scale = 1);

    /// A part of this texture: `region` in this texture's pixels; `frame`, when given, is
    /// the untrimmed rectangle (in pixels, relative to the region's top-left, usually with a
    /// negative x and y) that the region is drawn inside.
    Texture subTexture(Rect region, std::optional<Rect> frame = std::nullopt) const;

    bool valid() const { return id_ != 0; }
    TextureId id() const { return id_; }
    float scale() const { return scale_; }
    /// In pixels of the painter texture.
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }

    /// The size in points, the untrimmed frame's when there is one.
    float width() const;
    float height() const;

    /// Texture coordinates of the region: left, top, right, bottom in [0, 1].
    float u0() const { return u0_; }
    float v0() const { return v0_; }
    float u1() const { return u1_; }
    float v1() const { return v1_; }

    /// The texture coordinates of a point of the region given in region pixels.
    Point uvAt(float px, float py) const;

    /// A rectangle of the region, in its pixels, where every pixel is fully opaque: what the
    /// texture draws there hides whatever lies below.
    const std::optional<Rect>& opaqueArea() const { return opaque_; }
    void setOpaqueArea(std::optional<Rect> area) { opaque_ = area; }

private:
    struct Source;
    /// The whole of the painter texture `id`, which the new texture then owns.
    static Texture whole(Painter& painter, TextureId id, int width, int height, float scale);

    std::shared_ptr<Source> source_;
    TextureId id_ = 0;  ///< The source's, kept here for the display list's every frame.
    float scale_ = 1;
    Rect region_;
    std::optional<Rect> frame_;
    std::optional<Rect> opaque_;
    float u0_ = 0, v0_ = 0, u1_ = 1, v1_ = 1;
};

/// Named regions of one texture, read from an XML descriptor:
///   <TextureAtlas imagePath="..."><SubTexture name="..." x="" y="" width="" height=""
///     [frameX="" frameY="" frameWidth="" frameHeight=""]
///     [opaqueX="" opaqueY="" opaqueWidth="" opaqueHeight=""]/>...</TextureAtlas>
/// with every number in pixels of the atlas picture.
class TextureAtlas {
public:
    /// Throws "invalid texture atlas descriptor" when the text is not such a document.
    TextureAtlas(Texture texture, std::string_view descriptorXml);

    const Texture& texture() const { return texture_; }
    /// The region called `name`, or null.
    const Texture* find(std::string_view name) const;
    /// The names that begin with `prefix`, in name order.
    std::vector<std::string> names(std::string_view prefix = {}) const;

private:
    struct Entry {
        std::string name;
        Texture texture;
    };
    Texture texture_;
    std::vector<Entry> entries_;  ///< In name order.
};

}  // namespace platform
