/*
 * Keeps assets in one ordered map per kind and answers lookups with pointers into those maps, null
 * when a name is unknown. Such a pointer holds until its entry is replaced or the store is
 * disposed. Loose textures and atlas regions share one lookup, in which loose ones win.
 */
#include "platform/display/AssetManager.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// A factor of zero or less becomes 1, since sizes are divided by it. The painter and the decoder
// are not owned and must outlive the store.
AssetManager::AssetManager(Painter& painter, float scaleFactor, ImageDecoder* decoder)
    : painter_(painter), scale_(scaleFactor > 0 ? scaleFactor : 1), decoder_(decoder) {}

AssetManager::~AssetManager() = default;

Texture AssetManager::createTexture(const Bitmap& pixels, bool smooth) const {
    return Texture::fromBitmap(painter_, pixels, scale_, smooth);
}

Texture AssetManager::decodeTexture(std::string_view name, std::span<const std::uint8_t> bytes,
                                    bool smooth) const {
    // A missing decoder and a failed decode both end as an empty optional, so one check covers
    // them.
    std::optional<Bitmap> pixels = decoder_ != nullptr ? decoder_->decode(bytes) : std::nullopt;
    if (!pixels) {
        throw std::runtime_error("cannot decode picture " + std::string(name));
    }
    return createTexture(*pixels, smooth);
}

void AssetManager::addTexture(std::string name, Texture texture) {
    textures_.insert_or_assign(std::move(name), std::move(texture));
}

void AssetManager::addTextureAtlas(std::string name, Texture texture, std::string_view descriptorXml) {
    // Built before the map is touched, so a descriptor that throws leaves an older atlas of that
    // name in place.
    auto atlas = std::make_unique<TextureAtlas>(std::move(texture), descriptorXml);
    atlases_.insert_or_assign(std::move(name), std::move(atlas));
}

void AssetManager::addXml(std::string name, std::string text) {
    xml_.insert_or_assign(std::move(name), std::move(text));
}

void AssetManager::addBitmapFont(std::string name, std::string descriptor, Texture texture) {
    fonts_.insert_or_assign(std::move(name), BitmapFontSource{std::move(descriptor), std::move(texture)});
}

const Texture* AssetManager::texture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return &it->second;
    }
    // Atlases are searched in name order; if two hold the same region name, the first one supplies
    // it.
    for (const auto& [atlasName, atlas] : atlases_) {
        if (const Texture* t = atlas->find(name)) {
            return t;
        }
    }
    return nullptr;
}

std::vector<std::string> AssetManager::textureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : textures_) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (std::string& n : atlas->names(prefix)) {
            names.push_back(std::move(n));
        }
    }
    // A name can occur both loose and in several atlases. Sorting puts equal names side by side,
    // which unique needs: b, a, b becomes a, b.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<Texture> AssetManager::textures(std::string_view prefix) const {
    std::vector<Texture> out;
    for (const std::string& name : textureNames(prefix)) {
        // Dereferenced unchecked because the names come from the same maps that texture()
        // searches. A name held twice yields one texture, the loose one if there is one.
        out.push_back(*texture(name));
    }
    return out;
}

const TextureAtlas* AssetManager::atlas(std::string_view name) const {
    auto it = atlases_.find(name);
    return it != atlases_.end() ? it->second.get() : nullptr;
}

const std::string* AssetManager::xml(std::string_view name) const {
    auto it = xml_.find(name);
    return it != xml_.end() ? &it->second : nullptr;
}

const BitmapFontSource* AssetManager::bitmapFont(std::string_view name) const {
    auto it = fonts_.find(name);
    return it != fonts_.end() ? &it->second : nullptr;
}

std::vector<std::string> AssetManager::bitmapFontNames() const {
    std::vector<std::string> names;
    names.reserve(fonts_.size());
    for (const auto& [name, font] : fonts_) {
        names.push_back(name);
    }
    return names;
}

// Ends every pointer handed out by the lookups. The store itself stays usable and can be filled
// again.
void AssetManager::dispose() {
    textures_.clear();
    atlases_.clear();
    xml_.clear();
    fonts_.clear();
}

}  // namespace platform
