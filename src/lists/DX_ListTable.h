#pragma once

#include <array>
#include <cstdint>

#include "elements/DX_MultiColorText.h"
#include "lists/DX_ListRow.h"
#include "platform/text/TextField.h"

/// A row of the table catalogue: the table's name, the player seated there, its four green
/// bonuses and eight cells of its recent big hands from the record's paging offset, each
/// with the hand's bet count in small raised digits. The background takes the table's colour,
/// and yellow while selected.
class DX_ListTable : public DX_ListRow {
public:
    static constexpr std::uint32_t SELECTED_TINT = 0xFFFF33;
    static constexpr std::uint32_t BONUS_GREEN = 0x008800;
    static constexpr int _combinationLength = 8;

    DX_ListTable(std::uint32_t defaultColor, std::uint32_t selectedColor);

    /// Draws a `DX_TableDetail`; any other record is ignored. Every call redraws in full.
    void updateData(const DX_ListRecord& record) override;
    void applyTheme() override;

    const platform::TextField& number() const { return _number; }
    const platform::TextField& player() const { return _player; }
    const platform::TextField& reward(std::size_t i) const { return _rewards.at(i); }
    const DX_MultiColorText& combination(std::size_t i) const { return _combinations.at(i); }
    const platform::TextField& combinationSup(std::size_t i) const { return _combinationSup.at(i); }

private:
    platform::TextField _number;
    platform::TextField _player;
    std::array<platform::TextField, 4> _rewards;
    std::array<DX_MultiColorText, _combinationLength> _combinations;
    std::array<platform::TextField, _combinationLength> _combinationSup;
};
