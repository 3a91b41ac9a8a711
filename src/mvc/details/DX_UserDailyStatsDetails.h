#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The player's daily statistics page. One record lives for the whole run; the statistics
/// reply overwrites its fields in place.
struct DX_UserDailyStatsDetails {
    struct Row {
        std::string tableType;
        std::string round;  ///< Rounds played, as the server wrote the number.
    };

    std::int32_t updateCount = 0;
    std::string outStartDate;
    std::string outEndDate;
    std::vector<Row> detail;  ///< The first row is the header line.

    void reset() { *this = DX_UserDailyStatsDetails{}; }
};
