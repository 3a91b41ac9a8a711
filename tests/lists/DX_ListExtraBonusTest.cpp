#include "lists/DX_ListExtraBonus.h"

#include <gtest/gtest.h>

namespace {

// The label cell is 89 points wide from x 2; the seven amounts are 54 wide and start at 93
// and every 43 points after, so that each may run on under the start of the next.
TEST(ExtraBonusRow, CellsStandWhereTheTableSets) {
    DX_ListExtraBonus row;
    EXPECT_EQ(row.width(), 460);
    EXPECT_EQ(row.height(), 14);
    struct Cell {
        float x, width;
    };
    const Cell cells[] = {{2, 89},   {93, 54},  {136, 54}, {179, 54},
                          {222, 54}, {265, 54}, {308, 54}, {351, 54}};
    for (std::size_t k = 0; k < DX_ListExtraBonus::CELLS; ++k) {
        EXPECT_EQ(row.cell(k).x(), cells[k].x) << "cell " << k + 1;
        EXPECT_EQ(row.cell(k).width(), cells[k].width) << "cell " << k + 1;
    }
}

}  // namespace
