#pragma once

#include "lists/DX_ListRow.h"
#include "mvc/details/DX_UserDailyStatsDetails.h"
#include "platform/text/TextField.h"

/// An item of the daily statistics: one row of the server's table.
struct DX_StatisticItem {
    DX_UserDailyStatsDetails::Row row;
    bool selected = false;
};

/// A row of the daily statistics: the table type and the rounds played there, in two
/// centred columns. Selection shows nothing.
class DX_ListUserStatistic : public DX_ListRow {
public:
    static constexpr std::uint32_t TINT = 0x99CCCC;
    static constexpr float COLUMN_WIDTH = 160;
    /// Where the two columns start, in row points; the header line uses the same.
    static constexpr float NAME_X = 74;
    static constexpr float VALUE_X = 234;

    DX_ListUserStatistic();

    void updateData(const DX_ListRecord& record) override;
    const platform::TextField& name() const { return _name; }
    const platform::TextField& value() const { return _value; }

private:
    platform::TextField _name;
    platform::TextField _value;
};
