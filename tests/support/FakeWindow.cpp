/*
 * Plays the window without a screen: textures are bare ids, the last drawn frame is kept for the
 * test, and a resize is passed to the input listener.
 */
#include "support/FakeWindow.h"

namespace testing_support {

platform::TextureId FakeWindow::createTexture(const platform::Bitmap& /*pixels*/, bool /*smooth*/) {
    platform::TextureId id = nextId_++;
    live.insert(id);
    return id;
}

void FakeWindow::draw(const platform::FrameList& frame) {
    last = frame;
    ++draws;
}

bool FakeWindow::tryProfile(std::string_view profile) {
    // Noted before the refusal check, so refused profiles are listed too.
    profilesTried.emplace_back(profile);
    if (refused.count(std::string(profile)) != 0) {
        return false;
    }
    profile_ = profile;
    return true;
}

void FakeWindow::setWindowSize(platform::Size points) {
    width_ = points.width;
    height_ = points.height;
    if (listener_ != nullptr) {
        listener_->resized(width_, height_);
    }
}

platform::Rect FakeWindow::viewport() const {
    // The smaller ratio fits the whole stage, and the spare space is split evenly on both sides.
    const float scale = std::min(width_ / platform::kStageWidth, height_ / platform::kStageHeight);
    const float w = platform::kStageWidth * scale;
    const float h = platform::kStageHeight * scale;
    return {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

}  // namespace testing_support
