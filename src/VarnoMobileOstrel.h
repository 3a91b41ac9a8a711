#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/RG_Root.h"
#include "platform/display/Painter.h"

struct RG_Platform;

/// The program's entry object: measures the device and creates the one engine root, with the
/// application root class, the embedded start-up files and the splash picture.
class VarnoMobileOstrel {
public:
    /// The embedded splash picture.
    static std::span<const std::uint8_t> SplashScreen();
    /// The embedded window icon, decoded; empty when it cannot be read.
    static platform::Bitmap Icon();

    /// `applicationRoot` stands for the application root class; `platform` must outlive this object.
    VarnoMobileOstrel(const RG_Platform& platform, RG_Root::ApplicationRootFactory applicationRoot);

    RG_Root& main() { return *main_; }
    /// Hands the root over to whoever keeps it running.
    std::unique_ptr<RG_Root> release() { return std::move(main_); }

private:
    std::unique_ptr<RG_Root> main_;
};
