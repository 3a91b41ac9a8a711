#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Texture.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

/// Builds armatures from skeleton data and texture atlases that it holds by name. Each
/// armature keeps what it was built from, so forgetting a name here leaves the armatures
/// already built intact.
class ArmatureFactory {
public:
    /// Parses the document; throws as parseSkeletonData does. A taken name is replaced.
    void addSkeletonData(std::string name, std::string_view xml);
    void addSkeletonData(std::string name, SkeletonData data);
    void removeSkeletonData(std::string_view name);
    bool hasSkeletonData(std::string_view name) const;

    /// Keeps a copy of the atlas (textures are shared, not copied).
    void addTextureAtlas(std::string name, const TextureAtlas& atlas);
    void removeTextureAtlas(std::string_view name);
    bool hasTextureAtlas(std::string_view name) const;

    /// Throws std::invalid_argument "unknown armature", "unknown skeleton data" or
    /// "unknown texture atlas".
    std::unique_ptr<Armature> buildArmature(std::string_view armature, std::string_view skeletonData,
                                            std::string_view textureAtlas) const;

    void clear();

private:
    std::map<std::string, SkeletonData, std::less<>> skeletons_;
    std::map<std::string, std::shared_ptr<const TextureAtlas>, std::less<>> atlases_;
};

}  // namespace platform
