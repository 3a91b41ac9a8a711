#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/RG_Root.h"

/// The files baked into the program that start-up reads: the start-up atlas picture and
/// its description, which the asset manager takes, and the private system font "Verdana".
struct DX_EmbeddedAssets {
    static std::span<const std::uint8_t> UniversalDesktop();
    static std::string_view Universal_XML();

    /// Everything the root reads at start-up, the bitmap font "VerdanaBitmap" included.
    static RG_StartupFiles startupFiles();

private:
    static std::span<const std::uint8_t> Verdana(std::string_view face);
};
