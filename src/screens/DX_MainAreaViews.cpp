/*
 * Turns a component key into a newly built working-area view. The key goes to the replacement
 * factory when one is set, and otherwise to a fixed table of makers. The two are never combined:
 * where a replacement returns null, the table is not tried. The replacement is shared by the whole
 * program and looked up at each call, so setting it affects only views built afterwards.
 */
#include "screens/DX_MainAreaViews.h"

#include <map>

#include "components/DX_ViewAbout.h"
#include "components/DX_ViewChooseTable.h"
#include "components/DX_ViewGameSetting.h"
#include "components/DX_ViewGetExtraBonus.h"
#include "components/DX_ViewGlobalAwardHistory.h"
#include "components/DX_ViewInGame.h"
#include "components/DX_ViewLobby.h"
#include "components/DX_ViewPlayerStatistic.h"
#include "components/DX_ViewPromo.h"
#include "components/DX_ViewTableHistory.h"
#include "components/DX_ViewTableList.h"
#include "components/DX_ViewUserAwardHistory.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Component.h"

namespace {

// Gives each view type a function of one signature, so that their addresses fit one table.
template <class View>
std::unique_ptr<RG_Component> make(platform::Point location) {
    return std::make_unique<View>(location, location);
}

// Built at first use and empty until set, which selects the client's views.
DX_MainAreaViewFactory& replacement() {
    static DX_MainAreaViewFactory factory;
    return factory;
}

std::unique_ptr<RG_Component> clientView(const std::string& key, platform::Point location) {
    using Maker = std::unique_ptr<RG_Component> (*)(platform::Point);
    static const std::map<std::string, Maker> makers{
        {DX_MenubarMenu::NAME_LOBBY, &make<DX_ViewLobby>},
        {DX_MenubarMenu::NAME_CHOOSE_TABLE, &make<DX_ViewChoseTable>},
        {DX_MenubarMenu::NAME_TABLE_LIST, &make<DX_ViewTableList>},
        {DX_MenubarMenu::NAME_USER_AWARD_HISTORY, &make<DX_ViewUserAwardHistory>},
        {DX_MenubarMenu::NAME_USER_DAILY_STATS, &make<DX_ViewPlayerStatistic>},
        {DX_MenubarMenu::NAME_GLOBAL_AWARD_HISTORY, &make<DX_ViewGlobalAwardHistory>},
        {DX_MenubarMenu::NAME_ABOUT, &make<DX_ViewAbout>},
        {DX_MenubarMenu::NAME_PROMO, &make<DX_ViewPromo>},
        {DX_MenubarMenu::NAME_IN_GAME, &make<DX_ViewInGame>},
        {DX_MenubarMenu::NAME_GET_EXTRA_BONUS, &make<DX_ViewGetExtraBonus>},
        {DX_MenubarMenu::NAME_TABLE_HISTORY, &make<DX_ViewTableHistory>},
        {DX_MenubarMenu::NAME_GAME_SETTING, &make<DX_ViewGameSetting>},
    };
    // An unknown key gives null instead of throwing; DX_ScreenMain's constructor relies on this to
    // skip it.
    const auto found = makers.find(key);
    return found == makers.end() ? nullptr : found->second(location);
}

}  // namespace

std::unique_ptr<RG_Component> makeMainAreaView(const std::string& key, platform::Point location) {
    return replacement() ? replacement()(key, location) : clientView(key, location);
}

void setMainAreaViewFactory(DX_MainAreaViewFactory factory) {
    replacement() = std::move(factory);
}
