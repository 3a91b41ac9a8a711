#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mvc/details/DX_TableDetail.h"
#include "mvc/models/Model.h"

/// What the server tells the lobby: the catalogue, the global winning lines, the extra-bonus
/// table and the promotion.
class DX_ModelInfo : public Model {
public:
    struct GlobalWinning {
        std::string description;
    };

    /// The extra-bonus table, header row first.
    Property<std::vector<std::vector<std::string>>> extraBonusStringArray{*this, "extraBonusStringArray"};
    Property<std::vector<GlobalWinning>> globalWinningHistory{*this, "globalWinningHistory"};
    Property<std::vector<DX_TableDetail>> tables{*this, "tables"};  ///< The chosen table type's catalogue.
    Property<std::optional<DX_TableDetail>> selectedTableDetail{*this, "selectedTableDetail"};
    /// The catalogue replies' payload texts by table-type id. The catalogue reply stores an
    /// entry in place, without an announcement; the cache outlives a logout.
    Property<std::map<std::string, std::string>> tableTypeList{*this, "tableTypeList"};
    Property<std::string> latestTableType{*this, "latestTableType"};
    Property<std::int32_t> promoID{*this, "promoID"};  ///< 0 while no promotion runs.
    Property<std::int32_t> promoType{*this, "promoType"};
    Property<double> myPoint{*this, "myPoint", "myPoint", std::numeric_limits<double>::quiet_NaN()};
};
