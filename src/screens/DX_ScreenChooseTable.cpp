#include "screens/DX_ScreenChooseTable.h"

#include "core/DX_CoreMobile.h"
#include "elements/DX_MenubarMenu.h"
#include "screens/DX_MainAreaViews.h"

namespace {

// The view stands where the main screen shows it, on the 480 by 240 area below the bar's
// place, so that its title keeps clear of the sport theme's crowd here too.
constexpr platform::Point kViewLocation{240, 150};
constexpr platform::Point kViewPivot{240, 120};

std::unique_ptr<RG_Component> placedView() {
    std::unique_ptr<RG_Component> view = makeMainAreaView(DX_MenubarMenu::NAME_CHOOSE_TABLE);
    if (view) {
        view->setPivot(kViewPivot.x, kViewPivot.y);
        view->setDefaultLocationHidden(kViewLocation);
        view->setDefaultLocationShown(kViewLocation);
    }
    return view;
}

}  // namespace

DX_ScreenChooseTable::DX_ScreenChooseTable()
    : DX_SingleViewScreen(placedView(), DX_CoreMobile::BACKGROUND_ALT2, false) {}
