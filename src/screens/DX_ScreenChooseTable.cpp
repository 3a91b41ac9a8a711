#include "screens/DX_ScreenChooseTable.h"

#include "core/DX_CoreMobile.h"
#include "elements/DX_MenubarMenu.h"
#include "screens/DX_MainAreaViews.h"

namespace {

std::unique_ptr<RG_Component> centredView() {
    std::unique_ptr<RG_Component> view = makeMainAreaView(DX_MenubarMenu::NAME_CHOOSE_TABLE);
    if (view) {
        const platform::Rect box = view->localBounds();
        const platform::Point centre{240, 135};
        view->setPivot(box.x + box.width / 2, box.y + box.height / 2);
        view->setDefaultLocationHidden(centre);
        view->setDefaultLocationShown(centre);
    }
    return view;
}

}  // namespace

DX_ScreenChooseTable::DX_ScreenChooseTable()
    : DX_SingleViewScreen(centredView(), DX_CoreMobile::BACKGROUND_ALT2, false) {}
