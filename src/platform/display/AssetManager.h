#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ImageDecoder.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace platform {

/// A bitmap font as the asset store keeps it: its glyph descriptor and its page texture.
/// The text renderer reads them.
struct BitmapFontSource {
    std::string descriptor;  ///< The font's XML glyph description, as text.
    Texture texture;
};

/// Holds the pictures, atlases, XML documents and bitmap fonts of one part of the client by
/// name. Pictures decoded through it use its scale factor: a texture's size in points is its
/// size in pixels divided by that factor. Names are unique per kind; adding under a taken
/// name replaces the old entry.
class AssetManager {
public:
    AssetManager(Painter& painter, float scaleFactor, ImageDecoder* decoder = nullptr);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    float scaleFactor() const { return scale_; }
    Painter& painter() const { return painter_; }

    /// Uploads pixels as a texture at the store's scale factor.
    Texture createTexture(const Bitmap& pixels, bool smooth = true) const;
    /// Decodes PNG or JPEG bytes; throws "cannot decode picture <name>" when that fails or
    /// there is no decoder.
    Texture decodeTexture(std::string_view name, std::span<const std::uint8_t> bytes,
                          bool smooth = true) const;

    void addTexture(std::string name, Texture texture);
    /// Adds an atlas whose picture is `texture`; throws on a malformed descriptor.
    void addTextureAtlas(std::string name, Texture texture, std::string_view descriptorXml);
    void addXml(std::string name, std::string text);
    void addBitmapFont(std::string name, std::string descriptor, Texture texture);

    /// A texture by name: a loose texture first, then a region of any atlas. Null when none.
    const Texture* texture(std::string_view name) const;
    /// Every texture whose name begins with `prefix`, in name order.
    std::vector<Texture> textures(std::string_view prefix) const;
    std::vector<std::string> textureNames(std::string_view prefix = {}) const;
    const TextureAtlas* atlas(std::string_view name) const;
    /// The document's text, or null.
    const std::string* xml(std::string_view name) const;
    const BitmapFontSource* bitmapFont(std::string_view name) const;
    std::vector<std::string> bitmapFontNames() const;

    /// Forgets every asset and so releases the painter textures that nothing else still shows.
    void dispose();

private:
    Painter& painter_;
    float scale_;
    ImageDecoder* decoder_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, std::unique_ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, std::string, std::less<>> xml_;
    std::map<std::string, BitmapFontSource, std::less<>> fonts_;
};

}  // namespace platform
