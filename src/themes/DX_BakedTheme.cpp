/*
 * Builds a theme's assets from embedded files and releases them again. The atlases come first
 * because the fonts, decorations and armatures all draw their textures from the asset store that
 * loadAtlases fills. The winning-tag table ties the parts together: its order is both the index
 * that getAnimationIndex returns and the order in which the armatures are stored. The sound
 * managers are made in the constructor and outlast an unload.
 */
#include "themes/DX_BakedTheme.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "embedded/EmbeddedFiles.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/display/AssetManager.h"
#include "platform/skeleton/Armature.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Font.h"
#include "platform/window/ImageDecoding.h"
#include "tools/DX_SoundList.h"

namespace {

// One row maps an inclusive range of winning tags to the armature of that name in the skeleton
// file.
struct AnimationRange {
    const char* armature;
    int firstTag;
    int lastTag;
};

// Winning tags are hand codes; 35 is the jackpot. Tested in index order.
constexpr std::array<AnimationRange, 5> kAnimations{{
    {"Animation4OfAKind", 20, 22},
    {"AnimationStrFlush", 23, 26},
    {"Animation5OfAKind", 27, 30},
    {"AnimationRoyalFlush", 31, 34},
    {"AnimationJackpot", 35, 35},
}};

constexpr float kArmatureScale = 0.5f;
// The asset store and the armature factory both file the skeleton data under this name; the atlas
// name below is the factory's own, for what the store calls "animation".
constexpr const char* kSkeletons = "Animation_Skeletons";
constexpr const char* kAnimationAtlas = "TextureAtlas_3";

struct ThemeSound {
    const char* file;
    std::initializer_list<const char*> ids;
};

std::string path(const char* folder, std::string_view file) {
    return std::string(folder) + "/" + std::string(file);
}

// Views the bytes in place without copying, so the result is valid only as long as they are.
std::string_view text(std::span<const unsigned char> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An empty span counts as a missing file and makes the load throw. The sound files do not pass
// through here.
std::span<const unsigned char> required(const std::string& file) {
    auto bytes = embedded::file(file);
    if (bytes.empty()) {
        throw std::runtime_error("missing theme file " + file);
    }
    return bytes;
}

}  // namespace

DX_BakedTheme::DX_BakedTheme(DX_ThemeFiles files) : files_(files), decoder_(platform::makeImageDecoder()) {
    pBGM = std::make_unique<RG_SoundManager>();
    pSFX = std::make_unique<RG_SoundManager>();
}

DX_BakedTheme::~DX_BakedTheme() {
    // The asset store is created in the first step of load, so a non-null pointer means there is
    // something to release, even when a later step threw.
    if (pAssets != nullptr) {
        DX_BakedTheme::unload();
    }
}

// Tag 24 lies in 23 to 26 and gives 1, tag 35 gives 4, and tag 19 lies below every range and gives
// -1.
int DX_BakedTheme::getAnimationIndex(int winningTag) const {
    for (std::size_t i = 0; i < kAnimations.size(); ++i) {
        if (winningTag >= kAnimations[i].firstTag && winningTag <= kAnimations[i].lastTag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Needs an unload before it runs again, since the decorations and armatures are appended to their
// vectors. The font names passed on at the end exist only once loadFonts has run.
void DX_BakedTheme::load() {
    loadAtlases();
    loadSounds();
    loadFonts();
    makeAmbiences();
    buildArmatures();
    setPresentationFonts(font_1.name, font_2.name);
}

void DX_BakedTheme::loadAtlases() {
    platform::Painter& painter = RG_Root::assets->painter();
    const float rootScale = static_cast<float>(RG_Root::scaleFactor);
    pAssets = std::make_unique<platform::AssetManager>(painter, rootScale, decoder_.get());

    // The painter decodes a page when it is first drawn, or in a quiet frame before that.
    auto addAtlas = [&](const std::string& name, float scale) {
        auto picture =
            platform::deferredPicture(painter, required(path(files_.folder, name + ".png")), scale);
        if (!picture) {
            throw std::runtime_error("cannot decode theme atlas " + name);
        }
        pAssets->addTextureAtlas(name, *picture, text(required(path(files_.folder, name + ".xml"))));
    };
    // A count of 3 loads "back0", "back1" and "back2".
    for (int i = 0; i < files_.backgroundAtlases; ++i) {
        addAtlas("back" + std::to_string(i), rootScale);
    }
    for (int i = 0; i < 3; ++i) {
        addAtlas("front" + std::to_string(i), rootScale);
    }
    // The animation atlas is drawn in armature units.
    addAtlas("animation", 1);
}

void DX_BakedTheme::loadSounds() {
    platform::Audio* audio = RG_Root::platform != nullptr ? RG_Root::platform->audio : nullptr;
    // Without an audio device the theme still loads; its sound managers just receive no ids.
    if (audio == nullptr) {
        return;
    }
    std::vector<std::string> wins;
    for (int tag = DX_SoundList::FIRST_WIN_TAG; tag <= DX_SoundList::LAST_WIN_TAG; ++tag) {
        wins.push_back(DX_SoundList::win(tag));
    }
    // Loads the file once and registers the same sound under each id.
    auto store = [&](const char* file, std::initializer_list<std::string> ids) {
        std::shared_ptr<platform::Sound> sound = audio->load(embedded::file(path(files_.folder, file)));
        for (const std::string& id : ids) {
            pSFX->addSound(id, sound);
        }
        return sound;
    };
    store("sounds/bet.wav", {DX_SoundList::SOUND_BET, DX_SoundList::SOUND_DEAL});
    store("sounds/click.wav",
          {DX_SoundList::SOUND_ADD_CREDIT, DX_SoundList::SOUND_CLICK, DX_SoundList::SOUND_WITHDRAW_CREDIT,
           DX_SoundList::SOUND_CHANGE_FULLHOUSE_CHOICE});
    store("sounds/counter.wav", {DX_SoundList::SOUND_COUNTING});
    store("sounds/lose.wav", {DX_SoundList::SOUND_LOSE});
    // The win ids are built at run time and cannot form an initializer list, so the sound is
    // stored under no id here and added for each win tag below.
    auto win = store("sounds/win.wav", {});
    for (const std::string& id : wins) {
        pSFX->addSound(id, win);
    }
}

void DX_BakedTheme::loadFonts() {
    // The font's name doubles as the name of its glyph page in the atlases, so the two must match.
    auto make = [&](const char* name, const char* descriptor) {
        const platform::Texture* page = pAssets->texture(name);
        if (page == nullptr) {
            throw std::runtime_error(std::string("missing glyph page ") + name);
        }
        auto font =
            std::make_shared<platform::BitmapFont>(*page, text(required(path(files_.folder, descriptor))));
        platform::registerFont(name, font);
        return DX_ThemeFont{name, font};
    };
    font_1 = make(files_.clearFont, "font_clear.fnt");
    font_2 = make(files_.outlinedFont, "font_outlined.fnt");
}

void DX_BakedTheme::buildArmatures() {
    std::string_view skeleton = text(required(path(files_.folder, "skeleton.xml")));
    pAssets->addXml(kSkeletons, std::string(skeleton));
    factory_.addSkeletonData(kSkeletons, skeleton);
    factory_.addTextureAtlas(kAnimationAtlas, *pAssets->atlas("animation"));
    // Appending in table order keeps pArmatures[i] in step with the index from getAnimationIndex.
    for (const AnimationRange& animation : kAnimations) {
        auto armature = factory_.buildArmature(animation.armature, kSkeletons, kAnimationAtlas);
        armature->setScale(kArmatureScale);
        pArmatures.push_back(std::move(armature));
    }
}

void DX_BakedTheme::unload() {
    // The base must go first: it stops the current armature through a raw pointer into pArmatures,
    // which is emptied below.
    DX_Theme::unload();
    for (auto& ambience : pAmbiences) {
        ambience->destroy();
    }
    pAmbiences.clear();
    pArmatures.clear();
    factory_.removeTextureAtlas(kAnimationAtlas);
    // An empty name means that loadFonts never got that far, or that an earlier unload already
    // took the font off.
    if (!font_1.name.empty()) {
        platform::unregisterFont(font_1.name);
    }
    if (!font_2.name.empty()) {
        platform::unregisterFont(font_2.name);
    }
    font_1 = {};
    font_2 = {};
    if (pAssets != nullptr) {
        // The store goes last because the armatures, fonts and decorations released above were
        // made from its textures.
        pAssets->dispose();
        pAssets.reset();
    }
}
