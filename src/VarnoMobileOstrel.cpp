/*
 * Brings up the engine root from the embedded files and the window's full-screen size. The
 * constructor passes the splash bytes on still encoded, whereas the icon is decoded here.
 */
#include "VarnoMobileOstrel.h"

#include <optional>

#include "embedded/EmbeddedFiles.h"
#include "engine/base/RG_Platform.h"
#include "platform/window/ImageDecoding.h"
#include "platform/window/Window.h"
#include "utils/DX_EmbeddedAssets.h"

std::span<const std::uint8_t> VarnoMobileOstrel::SplashScreen() {
    auto file = embedded::file("splash.png");
    // A view of the embedded bytes, not a copy.
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

platform::Bitmap VarnoMobileOstrel::Icon() {
    auto file = embedded::file("icon/varno.png");
    std::optional<platform::Bitmap> icon = platform::makeImageDecoder()->decode(
        {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    // A failed decode gives an empty bitmap instead of an error.
    return icon ? std::move(*icon) : platform::Bitmap{};
}

// The window must already exist, since its size is read here without a null check.
VarnoMobileOstrel::VarnoMobileOstrel(const RG_Platform& platform,
                                     RG_Root::ApplicationRootFactory applicationRoot) {
    // The window opened at the size the client treats as the device's full screen.
    const platform::Size device = platform.window->fullScreenSize();
    main_ = std::make_unique<RG_Root>(
        platform, std::move(applicationRoot), DX_EmbeddedAssets::startupFiles(),
        platform::Rect{0, 0, static_cast<float>(device.width), static_cast<float>(device.height)},
        SplashScreen());
}
