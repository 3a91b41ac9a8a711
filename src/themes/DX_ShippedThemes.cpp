/*
 * Defines the two shipped themes by their folder, background atlas count and font names; the sport
 * theme adds spectators, whose places are fixed in a table.
 */
#include <array>

#include "platform/display/AssetManager.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_Spectator.h"
#include "themes/DX_SportTheme.h"

namespace {

struct SpectatorPlace {
    float x;
    float y;
    float scaleX;
    float scaleY;
};

// The fourth stands at the right edge, mirrored.
constexpr std::array<SpectatorPlace, 4> kSpectators{{
    {0, 50, 0.5f, 0.5f},
    {224, 50, 0.5f, 0.5f},
    {160, 50, 0.5f, 0.5f},
    {480, 50, -0.5f, 0.5f},
}};

}  // namespace

DX_OriginalTheme::DX_OriginalTheme()
    : DX_BakedTheme({"original", 3, "FONT_Original_Clear", "FONT_Original_Outlined"}) {}

DX_SportTheme::DX_SportTheme() : DX_BakedTheme({"sport", 2, "FONT_Sport_Clear", "FONT_Sport_Outlined"}) {}

// Runs during load after the atlases, so the frames can be fetched by prefix; pAmbiences owns the
// spectators until unload.
void DX_SportTheme::makeAmbiences() {
    for (const SpectatorPlace& place : kSpectators) {
        pAmbiences.push_back(std::make_unique<DX_Spectator>(pAssets->textures("IMG_People_"), place.x,
                                                            place.y, place.scaleX, place.scaleY));
    }
}
