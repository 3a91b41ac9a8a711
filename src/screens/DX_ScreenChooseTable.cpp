#include "screens/DX_ScreenChooseTable.h"

#include "core/DX_CoreMobile.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_PanelLayout.h"
#include "screens/DX_MainAreaViews.h"

namespace {

// This screen has no menubar, so the view's 480 by 240 area stands at the stage's centre,
// turning about its own centre as it pops in and out.
constexpr platform::Point kStageCentre{240, 135};
constexpr platform::Point kViewCentre{panel_layout::kWidth / 2, panel_layout::kHeight / 2};

std::unique_ptr<RG_Component> placedView() {
    std::unique_ptr<RG_Component> view = makeMainAreaView(DX_MenubarMenu::NAME_CHOOSE_TABLE, kStageCentre);
    if (view) {
        view->setPivot(kViewCentre.x, kViewCentre.y);
    }
    return view;
}

}  // namespace

DX_ScreenChooseTable::DX_ScreenChooseTable()
    : DX_SingleViewScreen(placedView(), DX_CoreMobile::BACKGROUND_ALT2, false) {}
