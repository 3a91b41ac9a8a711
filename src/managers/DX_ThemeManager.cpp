/*
 * Owns the themes in a map and keeps a raw pointer to the current one, which stays valid because
 * themes are not removed from the map before the manager is destroyed. A switch runs in a fixed
 * order: carry over the mute state, unload the old theme, load the new one, then re-theme the
 * registered objects. The free functions at the end read the current theme through RG_Root and
 * fall back to empty values.
 */
#include "managers/DX_ThemeManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/RG_Root.h"
#include "engine/interfaces/IThemeable.h"
#include "engine/managers/RG_SoundManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "platform/display/AssetManager.h"
#include "themes/DX_Theme.h"

DX_ThemeManager::DX_ThemeManager() = default;

DX_ThemeManager::~DX_ThemeManager() {
    // The current theme's armatures and presentation leave the display before the themes go.
    if (pCurrentTheme != nullptr) {
        pCurrentTheme->unload();
    }
}

DX_Theme* DX_ThemeManager::find(const std::string& name) const {
    auto it = pThemes.find(name);
    return it != pThemes.end() ? it->second.get() : nullptr;
}

void DX_ThemeManager::registerTheme(std::unique_ptr<DX_Theme> theme, const std::string& name) {
    // The first theme under a name wins. A rejected one is destroyed on return, since the
    // parameter owns it, so the caller must not keep a pointer to it.
    if (theme == nullptr || pThemes.contains(name)) {
        rgTrace("theme with that name already registered");
        return;
    }
    pThemes.emplace(name, std::move(theme));
}

void DX_ThemeManager::addIthemeables(IThemeable* themeable) {
    if (themeable == nullptr ||
        std::find(pIthemeables.begin(), pIthemeables.end(), themeable) != pIthemeables.end()) {
        rgTrace("item null or already exist");
        return;
    }
    pIthemeables.push_back(themeable);
}

void DX_ThemeManager::setDefaultTheme(const std::string& name) {
    if (pCurrentTheme != nullptr) {
        return;
    }
    DX_Theme* theme = find(name);
    if (theme == nullptr) {
        rgTrace("theme not found");
        return;
    }
    pCurrentTheme = theme;
    pCurrentTheme->load();
}

void DX_ThemeManager::changeTheme(const std::string& name) {
    DX_Theme* incoming = find(name);
    if (incoming == nullptr) {
        rgTrace("theme not found");
        return;
    }
    if (incoming == pCurrentTheme) {
        rgTrace("theme already activated");
        return;
    }
    pCurrentThemeName = name;
    if (DX_Theme* outgoing = pCurrentTheme) {
        // Each theme brings its own effects manager, so the mute state is copied while the old
        // theme is still loaded. If either has no effects manager, the step is skipped.
        if (incoming->SFX() != nullptr && outgoing->SFX() != nullptr) {
            incoming->SFX()->muteAll(outgoing->SFX()->isMuted());
        }
        outgoing->unload();
    }
    pCurrentTheme = incoming;
    pCurrentTheme->load();
    // A themeable may register another while it is re-themed; that one waits for the next change.
    const std::size_t count = pIthemeables.size();
    // An index is used because a registration during the pass may reallocate the vector and
    // invalidate iterators.
    for (std::size_t i = 0; i < count && i < pIthemeables.size(); ++i) {
        pIthemeables[i]->applyTheme();
    }
}

platform::AssetManager& DX_ThemeManager::assets() const {
    if (pCurrentTheme == nullptr || pCurrentTheme->assets() == nullptr) {
        throw std::logic_error("no theme is current");
    }
    return *pCurrentTheme->assets();
}

platform::Texture currentThemeTexture(std::string_view name) {
    const DX_ThemeManager* manager = RG_Root::themeManager;
    const DX_Theme* theme = manager != nullptr ? manager->currentTheme() : nullptr;
    // An unknown texture name ends in the same empty texture as a missing manager, theme or asset
    // store.
    const platform::Texture* found =
        theme != nullptr && theme->assets() != nullptr ? theme->assets()->texture(name) : nullptr;
    return found != nullptr ? *found : platform::Texture{};
}

std::string currentThemeFont() {
    const DX_ThemeManager* manager = RG_Root::themeManager;
    const DX_Theme* theme = manager != nullptr ? manager->currentTheme() : nullptr;
    return theme != nullptr ? theme->font_1.name : std::string{};
}
