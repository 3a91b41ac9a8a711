#pragma once

#include <cstdint>

#include "lists/DX_ListRow.h"
#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "platform/text/TextField.h"

/// An item of the two hand histories: one hand, and the list's selection flag.
struct DX_HistoryItem {
    DX_UserAwardHistoryDetails detail;
    bool selected = false;
};

/// A row of the hand histories: the hand's name and the sum of its bets.
class DX_ListUserAwardHistory : public DX_ListRow {
public:
    /// What both history views pass: pale cyan, and red for the selected row.
    static constexpr std::uint32_t DEFAULT_TINT = 0x99FFFF;
    static constexpr std::uint32_t SELECTED_TINT = 0xFF0000;

    DX_ListUserAwardHistory(std::uint32_t defaultColor = DEFAULT_TINT,
                            std::uint32_t selectedColor = SELECTED_TINT);

    /// Draws a `DX_HistoryItem`; the item already shown and any other record are ignored.
    void updateData(const DX_ListRecord& record) override;

    /// The hand the row shows; null before the first.
    const DX_UserAwardHistoryDetails* details() const;
    const platform::TextField& name() const { return name_; }
    const platform::TextField& value() const { return value_; }

private:
    platform::TextField name_;
    platform::TextField value_;
};
