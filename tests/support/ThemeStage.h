#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/DX_ShakeScreen.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "managers/DX_ThemeManager.h"
#include "platform/base/Clock.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "support/SilentAudio.h"
#include "support/StubPainter.h"

namespace support {

/// What the themes and widgets find in the registry, without the rest of a client: a stage
/// of 480 by 270 points drawn one point to a pixel, the two layer stacks, the updater, the
/// shaker and a theme manager. Time moves only through `step`. Gives the registry back
/// empty when it goes.
class ThemeStage {
public:
    ThemeStage();
    ~ThemeStage();

    /// Advances the tween ticker, the skeleton clock and the updater by `seconds`, in steps
    /// of at most `frame` seconds.
    void step(double seconds, double frame = 0.01);
    /// A touch at a stage point: began, moved through the points, ended at the last one.
    void drag(std::vector<platform::Point> points);
    void tap(platform::Point at) { drag({at, at}); }

    /// The trace lines written since the stage was made.
    std::vector<std::string> traces;

    class MidRandom final : public platform::Random {
    public:
        double next() override { return 0.75; }
    };

    StubPainter painter;
    testing_support::SilentAudio audio;
    RG_Platform platform;
    platform::AssetManager startupAssets{painter, 2};
    platform::Stage stage;
    RG_LayeredSprite layers;
    RG_LayeredSprite animationLayer;
    RG_Updater updater;
    MidRandom random;
    DX_ShakeScreen shaker{layers, &random};
    DX_ThemeManager themes;
};

}  // namespace support
