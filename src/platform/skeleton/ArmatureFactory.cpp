/*
 * Keeps parsed skeletons and atlases in two maps and joins one of each into an armature. The built
 * armature shares ownership of its data and atlas, so replacing or removing an entry affects only
 * later builds.
 */
#include "platform/skeleton/ArmatureFactory.h"

#include <stdexcept>

namespace platform {

void ArmatureFactory::addSkeletonData(std::string name, std::string_view xml) {
    // Parsing finishes before the map is touched, so a faulty document leaves an entry already
    // held under this name in place.
    addSkeletonData(std::move(name), parseSkeletonData(xml));
}

void ArmatureFactory::addSkeletonData(std::string name, SkeletonData data) {
    skeletons_[std::move(name)] = std::move(data);
}

void ArmatureFactory::removeSkeletonData(std::string_view name) {
    // std::less<> lets find take the view without building a string; erasing goes by the iterator
    // found. An unknown name is ignored.
    if (auto found = skeletons_.find(name); found != skeletons_.end()) {
        skeletons_.erase(found);
    }
}

bool ArmatureFactory::hasSkeletonData(std::string_view name) const {
    return skeletons_.find(name) != skeletons_.end();
}

void ArmatureFactory::addTextureAtlas(std::string name, const TextureAtlas& atlas) {
    // Assigns a new shared copy instead of changing the old one, which earlier armatures may still
    // be using.
    atlases_[std::move(name)] = std::make_shared<const TextureAtlas>(atlas);
}

void ArmatureFactory::removeTextureAtlas(std::string_view name) {
    if (auto found = atlases_.find(name); found != atlases_.end()) {
        atlases_.erase(found);
    }
}

bool ArmatureFactory::hasTextureAtlas(std::string_view name) const {
    return atlases_.find(name) != atlases_.end();
}

std::unique_ptr<Armature> ArmatureFactory::buildArmature(std::string_view armature,
                                                         std::string_view skeletonData,
                                                         std::string_view textureAtlas) const {
    // The look-ups run skeleton, atlas, armature, so when several names are wrong the first of
    // these decides the message.
    auto skeleton = skeletons_.find(skeletonData);
    if (skeleton == skeletons_.end()) {
        throw std::invalid_argument("unknown skeleton data");
    }
    auto atlas = atlases_.find(textureAtlas);
    if (atlas == atlases_.end()) {
        throw std::invalid_argument("unknown texture atlas");
    }
    auto data = skeleton->second.armature(armature);
    if (!data) {
        throw std::invalid_argument("unknown armature");
    }
    auto built = std::make_unique<Armature>(std::move(data), atlas->second);
    built->setName(std::string(armature));
    return built;
}

void ArmatureFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

}  // namespace platform
