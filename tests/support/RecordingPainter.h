#pragma once

#include <set>

#include "platform/display/Painter.h"

namespace platform {

/// A painter that draws nothing and remembers what it was asked to: tests read the last
/// frame, the number of frames drawn and which textures are alive.
class RecordingPainter final : public Painter {
public:
    RecordingPainter(int width = 480, int height = 270) : width_(width), height_(height) {}

    TextureId createTexture(const Bitmap& pixels, bool /*smooth*/) override {
        lastBitmap = pixels;
        TextureId id = nextId_++;
        live.insert(id);
        return id;
    }
    void destroyTexture(TextureId texture) override { live.erase(texture); }

    void draw(const FrameList& frame) override {
        last = frame;
        ++draws;
    }

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    void resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    Bitmap captureBackBuffer() override { return {}; }

    FrameList last;
    int draws = 0;
    std::set<TextureId> live;
    Bitmap lastBitmap;

private:
    int width_;
    int height_;
    TextureId nextId_ = 1;
};

}  // namespace platform
