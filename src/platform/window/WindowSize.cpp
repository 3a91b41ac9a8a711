/*
 * Sizes the opening window in whole multiples of the stage, and judges from the video driver's
 * name whether a display exists.
 */
#include <algorithm>

#include "platform/window/Window.h"

namespace platform {

namespace {
constexpr int kStageW = static_cast<int>(kStageWidth);
constexpr int kStageH = static_cast<int>(kStageHeight);
constexpr int kLeastMultiple = 2;  // 960 by 540
constexpr int kMostMultiple = 4;   // 1920 by 1080
}  // namespace

Size initialWindowSize(Size display) {
    int fitsThreeQuarters = std::min(display.width * 3 / 4 / kStageW, display.height * 3 / 4 / kStageH);
    int fitsWhole = std::min(display.width / kStageW, display.height / kStageH);
    int multiple = std::min(fitsThreeQuarters, kMostMultiple);
    // At 1024 by 600 three quarters fit the stage only once, but the whole display fits it twice,
    // so the window opens at 960 by 540.
    if (multiple < kLeastMultiple) {
        multiple = std::min(kLeastMultiple, fitsWhole);
    }
    // A display smaller than the stage gives 0 here; the window then opens at stage size, larger
    // than the display.
    multiple = std::max(multiple, 1);
    return {kStageW * multiple, kStageH * multiple};
}

bool Window::hasDisplay() const {
    std::string driver = videoDriver();
    return driver != "offscreen" && driver != "dummy" && !driver.empty();
}

}  // namespace platform
