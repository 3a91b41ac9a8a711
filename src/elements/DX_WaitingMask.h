#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/interfaces/IUpdateable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace platform {
class Timeline;
}

/// The input blocker of a server request. While active it catches every touch on the stage
/// without showing anything; after DELAY_TOLERANCE a spinning cursor follows the finger or
/// pointer, and at TIMEOUT_TOLERANCE the mask gives up and has the request facade cancel
/// the call. Keys are not blocked.
class DX_WaitingMask : public platform::Sprite, public IUpdateable {
public:
    static constexpr std::uint32_t DELAY_TOLERANCE = 5000;     ///< ms until the spinner shows.
    static constexpr std::uint32_t TIMEOUT_TOLERANCE = 55000;  ///< ms until the call is cancelled.

    /// `cancelRequest` cancels the call in flight at the time-out; the start-up hands in the
    /// request facade's `cancelRequest`.
    explicit DX_WaitingMask(std::function<void()> cancelRequest = {});
    ~DX_WaitingMask() override;

    /// Starts blocking on top of the static foreground layer, the counter at 0.
    void activate(double alpha = 1);
    /// Stops blocking and leaves the display.
    void deactivate();

    bool active() const { return active_; }
    bool maskVisible() const { return maskVisible_; }
    /// The spinner stage: shows the cursor and hides the system pointer, or the reverse.
    void setMaskVisible(bool visible);
    std::uint32_t counter() const { return counter_; }
    /// The cursor's angle in degrees.
    double angle() const { return angle_; }
    const platform::Image& cursor() const { return cursor_; }

    void update(std::uint32_t elapsed) override;

private:
    void onTouch(platform::Event& event);
    void timeOut();

    platform::Quad overlay_;
    platform::Sprite ring_;
    std::array<platform::Image, 8> pieces_;
    platform::TextField caption_;
    platform::Image cursor_;
    std::shared_ptr<platform::Timeline> ringTimeline_;
    std::function<void()> cancelRequest_;
    std::uint32_t counter_ = 0;
    double angle_ = 0;
    bool active_ = false;
    bool maskVisible_ = false;
};
