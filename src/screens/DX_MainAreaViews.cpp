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
#include "engine/base/RG_Component.h"

namespace {

template <class View>
std::unique_ptr<RG_Component> make(platform::Point location) {
    return std::make_unique<View>(location, location);
}

DX_MainAreaViewFactory& replacement() {
    static DX_MainAreaViewFactory factory;
    return factory;
}

std::unique_ptr<RG_Component> clientView(const std::string& key, platform::Point location) {
    using Maker = std::unique_ptr<RG_Component> (*)(platform::Point);
    static const std::map<std::string, Maker> makers{
        {"lobby", &make<DX_ViewLobby>},
        {"choose_table", &make<DX_ViewChoseTable>},
        {"table_list", &make<DX_ViewTableList>},
        {"user_award_history", &make<DX_ViewUserAwardHistory>},
        {"user_daily_stats", &make<DX_ViewPlayerStatistic>},
        {"global_award_history", &make<DX_ViewGlobalAwardHistory>},
        {"about", &make<DX_ViewAbout>},
        {"promo", &make<DX_ViewPromo>},
        {"in_game", &make<DX_ViewInGame>},
        {"get_extra_bonus", &make<DX_ViewGetExtraBonus>},
        {"table_history", &make<DX_ViewTableHistory>},
        {"game_setting", &make<DX_ViewGameSetting>},
    };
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
