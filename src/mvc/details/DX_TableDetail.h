#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mvc/details/DX_UserAwardHistoryDetails.h"

/// One table of the table catalogue.
struct DX_TableDetail {
    std::string userID;  ///< The player seated there; empty or "null" while the table is free.
    std::int32_t tableID = 0;
    std::vector<std::int32_t> greenBonuses;
    std::uint32_t color = 0;  ///< 0xAARRGGBB.
    bool selected = false;    ///< Written by the scrolling list.
    std::string tableNames;
    std::int32_t offset = 0;  ///< Paging position in `details`, written by the catalogue view.
    /// The table's recent hands, empty slots included; missing when the reply had none.
    std::optional<std::vector<DX_UserAwardHistoryDetails>> details;
};
