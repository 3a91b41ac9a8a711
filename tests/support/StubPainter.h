#pragma once

#include <cstddef>

#include "platform/display/Painter.h"

namespace support {

/// A painter that only hands out texture ids and remembers the last frame, for tests of
/// objects that need textures but no pixels.
class StubPainter final : public platform::Painter {
public:
    platform::TextureId createTexture(const platform::Bitmap& /*pixels*/, bool /*smooth*/) override {
        ++live;
        return nextId++;
    }
    void destroyTexture(platform::TextureId /*texture*/) override { --live; }
    void draw(const platform::FrameList& frame) override { lastFrame = frame; }
    int outputWidth() const override { return 480; }
    int outputHeight() const override { return 270; }
    platform::Bitmap captureBackBuffer() override { return {}; }

    platform::TextureId nextId = 1;
    int live = 0;
    platform::FrameList lastFrame;
};

}  // namespace support
