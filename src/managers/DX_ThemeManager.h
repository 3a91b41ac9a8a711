#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

class DX_Theme;
class IThemeable;

namespace platform {
class AssetManager;
}

/// Holds the themes by name and makes one of them current. When the theme changes, every
/// registered themeable fetches its textures and font again, in the order of registration.
/// Misuse writes a trace line and changes nothing.
class DX_ThemeManager {
public:
    DX_ThemeManager();
    ~DX_ThemeManager();
    DX_ThemeManager(const DX_ThemeManager&) = delete;
    DX_ThemeManager& operator=(const DX_ThemeManager&) = delete;

    void registerTheme(std::unique_ptr<DX_Theme> theme, const std::string& name);
    /// The object is not owned; it must be registered for as long as it lives.
    void addIthemeables(IThemeable* themeable);
    /// While no theme is current: the named theme becomes current and loads, without a
    /// name recorded or anyone re-themed.
    void setDefaultTheme(const std::string& name);
    void changeTheme(const std::string& name);

    /// The name given to the last successful `changeTheme`; none before.
    const std::optional<std::string>& themeName() const { return pCurrentThemeName; }
    DX_Theme* currentTheme() const { return pCurrentTheme; }
    /// The current theme's asset store; only used once a theme is current.
    platform::AssetManager& assets() const;

private:
    DX_Theme* find(const std::string& name) const;

    std::map<std::string, std::unique_ptr<DX_Theme>> pThemes;
    DX_Theme* pCurrentTheme = nullptr;
    std::vector<IThemeable*> pIthemeables;
    std::optional<std::string> pCurrentThemeName;
};

/// What a themed widget reads of the current theme of the registry's manager: a texture by
/// name, and the name of the theme's clear font that labels select. Empty while no theme
/// is current.
platform::Texture currentThemeTexture(std::string_view name);
std::string currentThemeFont();
