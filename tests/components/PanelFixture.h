#pragma once

#include <memory>

#include "../mvc/MvcFixture.h"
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

}  // namespace panel_test
