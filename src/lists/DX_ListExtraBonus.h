#pragma once

#include <array>
#include <string>
#include <vector>

#include "lists/DX_ListRow.h"
#include "platform/text/TextField.h"

/// An item of the extra-bonus table: one row's texts, label first.
struct DX_ExtraBonusItem {
    std::vector<std::string> texts;
    bool selected = false;
};

/// A row of the extra-bonus table: a label cell and seven amount cells.
class DX_ListExtraBonus : public DX_ListRow {
public:
    static constexpr std::size_t CELLS = 8;
    /// Where cell k (from 0) starts, in row points; the column headings stand over them.
    static float cellX(std::size_t k);
    static float cellWidth(std::size_t k);
    /// Where heading k (from 0) starts: the headings are `HEADING_WIDTH` points apart, heading
    /// k from 1 on over the start of cell k, and the first one just before the second.
    static float headingX(std::size_t k);
    static constexpr float HEADING_WIDTH = 43;

    DX_ListExtraBonus();

    /// Cells past the row's last text stay blank; texts past the eighth are not shown.
    void updateData(const DX_ListRecord& record) override;
    const platform::TextField& cell(std::size_t k) const { return cells_.at(k); }

private:
    std::array<platform::TextField, CELLS> cells_;
};
