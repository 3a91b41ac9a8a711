#include "lists/DX_ListExtraBonus.h"

#include <gtest/gtest.h>

namespace {

// The longest hand name and amounts must not run into their neighbours, and the headings,
// which stand at the same places, must line up with the texts below them.
TEST(ExtraBonusRow, CellsStandSideBySideInsideTheRow) {
    DX_ListExtraBonus row;
    for (std::size_t k = 0; k < DX_ListExtraBonus::CELLS; ++k) {
        EXPECT_EQ(row.cell(k).x(), DX_ListExtraBonus::cellX(k)) << k;
        EXPECT_EQ(row.cell(k).width(), DX_ListExtraBonus::cellWidth(k)) << k;
        if (k + 1 < DX_ListExtraBonus::CELLS) {
            EXPECT_LE(DX_ListExtraBonus::cellX(k) + DX_ListExtraBonus::cellWidth(k),
                      DX_ListExtraBonus::cellX(k + 1))
                << k;
        }
    }
    const std::size_t last = DX_ListExtraBonus::CELLS - 1;
    EXPECT_LE(DX_ListExtraBonus::cellX(last) + DX_ListExtraBonus::cellWidth(last), row.width());
}

}  // namespace
