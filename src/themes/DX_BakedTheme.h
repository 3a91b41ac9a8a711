#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/ArmatureFactory.h"
#include "themes/DX_Theme.h"

namespace platform {
class ImageDecoder;
}

/// What tells the two shipped themes apart: the folder of their baked files, the number of
/// background atlases and the names of their fonts.
struct DX_ThemeFiles {
    const char* folder;
    int backgroundAtlases;
    const char* clearFont;
    const char* outlinedFont;
};

/// A theme built from the files baked into the program: atlases, two bitmap fonts, the
/// five sounds, and the skeletons of the big hands. The two shipped themes differ only in
/// their files and decorations.
class DX_BakedTheme : public DX_Theme {
public:
    explicit DX_BakedTheme(DX_ThemeFiles files);
    ~DX_BakedTheme() override;

    void load() override;
    void unload() override;
    /// The big hands and the jackpot; every other tag plays nothing.
    int getAnimationIndex(int winningTag) const override;

protected:
    /// The decorations of the theme, made at the end of each load; none by default.
    virtual void makeAmbiences() {}

private:
    void loadAtlases();
    void loadSounds();
    void loadFonts();
    void buildArmatures();

    DX_ThemeFiles files_;
    platform::ArmatureFactory factory_;
    std::unique_ptr<platform::ImageDecoder> decoder_;
};
