#include "screens/DX_MainAreaViews.h"

#include <gtest/gtest.h>

#include "../components/PanelFixture.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Component.h"

namespace panel_test {
namespace {

class EveryView : public OnStage {};

// The engine's base traces a line for each hook a view leaves to it; the screens call
// `update` every frame, so a view that forgot it would fill the trace.
TEST_F(EveryView, HandlesEachHookTheScreensCallItself) {
    for (const char* key : DX_MenubarMenu::VIEW_KEYS) {
        std::unique_ptr<RG_Component> view = makeMainAreaView(key);
        ASSERT_NE(view, nullptr) << key;
        stage.layers.layerMiddle().addChild(*view);
        stage.traces.clear();
        view->addListeners();
        view->show(0, 0, true);
        for (int frame = 0; frame < 30; ++frame) {
            view->update(16);
            stage.step(0.016);
        }
        view->removeListeners();
        view->hide(true);
        stage.step(0.5);
        for (const std::string& line : stage.traces) {
            EXPECT_EQ(line.find("must be overridden"), std::string::npos) << key << ": " << line;
        }
    }
}

}  // namespace
}  // namespace panel_test
