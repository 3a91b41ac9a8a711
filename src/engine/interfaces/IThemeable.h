#pragma once

/// Something that takes its textures and fonts from the current theme, by name, whenever
/// the theme changes.
class IThemeable {
public:
    virtual ~IThemeable() = default;
    virtual void applyTheme() = 0;
};
