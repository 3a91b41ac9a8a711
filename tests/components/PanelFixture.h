#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "../mvc/MvcFixture.h"
#include "platform/display/Painter.h"
#include "support/ThemeStage.h"
#include "themes/DX_OriginalTheme.h"

namespace panel_test {

/// A client state in the registry and a stage with the original theme, on which a view of
/// the working area is built and shown as the main screen shows it: listeners first.
class OnStage : public MvcTest {
protected:
    OnStage() {
        hub();
        stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
        stage.themes.changeTheme("original");
    }

    template <class View>
    std::unique_ptr<View> make() {
        auto view = std::make_unique<View>(platform::Point{240, 150}, platform::Point{240, 150});
        stage.layers.layerMiddle().addChild(*view);
        return view;
    }
    template <class View>
    void showNow(View& view) {
        view.addListeners();
        view.show();
    }
    template <class View>
    void leave(View& view) {
        view.removeListeners();
        view.hide();
    }

    support::ThemeStage stage;
};

/// The box that the vertices of one colour (0xAARRGGBB, alpha included) cover in a frame, in
/// device pixels, or none when no vertex has it: where the rows of a list are drawn, after
/// the list's window has cut them.
inline std::optional<platform::Rect> drawnBox(const platform::FrameList& frame, std::uint32_t color) {
    std::optional<platform::Rect> box;
    float right = 0, bottom = 0;
    for (const platform::Vertex& v : frame.vertices) {
        if (v.color != color) {
            continue;
        }
        if (!box) {
            box = platform::Rect{v.x, v.y, 0, 0};
            right = v.x;
            bottom = v.y;
        }
        box->x = std::min(box->x, v.x);
        box->y = std::min(box->y, v.y);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
        box->width = right - box->x;
        box->height = bottom - box->y;
    }
    return box;
}

}  // namespace panel_test
