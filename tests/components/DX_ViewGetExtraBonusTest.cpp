/*
 * Shows the extra bonus and daily statistics panels with tables of differing length and reads back
 * what their headings and list rows hold. In both, the first row of the data becomes the header
 * and the rest go to a scrolling list. Data is put into the hub before the panel is shown, and a
 * panel is left before it is shown again, so a test can see whether anything survives from the
 * previous show.
 */
#include "components/DX_ViewGetExtraBonus.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "components/DX_ViewPlayerStatistic.h"
#include "lists/DX_ListExtraBonus.h"
#include "lists/DX_ListUserStatistic.h"
#include "support/RecordingPainter.h"

namespace panel_test {
namespace {

using Texts = std::vector<std::string>;

Texts headings(const DX_ViewGetExtraBonus& view) {
    Texts out;
    for (std::size_t k = 0; k < DX_ListExtraBonus::CELLS; ++k) {
        out.push_back(view.heading(k).text());
    }
    return out;
}

// The index counts the list's row objects, not the entries of its source: once scrolled, row 0
// holds a later entry. The cast to a reference throws if the list holds another kind of row.
Texts cells(const DX_SliderList& list, std::size_t row) {
    const auto& r = dynamic_cast<const DX_ListExtraBonus&>(list.row(row));
    Texts out;
    for (std::size_t k = 0; k < DX_ListExtraBonus::CELLS; ++k) {
        out.push_back(r.cell(k).text());
    }
    return out;
}

class TablesOfFigures : public OnStage {};

// Rows are recycled and headings kept between shows: a short row must not show what a
// longer one left in its cells.
TEST_F(TablesOfFigures, CellsBeyondARowsLastTextAreBlankAndTextsPastTheEighthAreCut) {
    auto view = make<DX_ViewGetExtraBonus>();
    const Texts ten{"Tipe", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The first ten-text row feeds the headings and the second the list, so the cut to eight is
    // checked in both places. The two-text row leaves six cells to be blanked.
    hub().controllerInfo.setExtraBonus({ten, ten, {"4K", "Rp 5Jt"}});
    showNow(*view);
    EXPECT_EQ(headings(*view), (Texts{"Tipe", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(cells(view->list(), 0), (Texts{"Tipe", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(cells(view->list(), 1), (Texts{"4K", "Rp 5Jt", "", "", "", "", "", ""}));

    struct Case {
        const char* what;
        std::vector<Texts> table;
        Texts headings;
        std::size_t rows;
    };
    const Case cases[] = {
        {"a shorter heading row", {{"Tipe", "A"}, {"SF"}}, {"Tipe", "A", "", "", "", "", "", ""}, 1},
        {"the heading row alone", {{"Tipe"}}, {"Tipe", "", "", "", "", "", "", ""}, 0},
        {"no row at all", {}, Texts(8), 0},
    };
    // One view runs through the cases in order, each with fewer headings than the show before it,
    // so a text that is not cleared would turn up in the next comparison.
    for (const Case& c : cases) {
        leave(*view);
        hub().controllerInfo.setExtraBonus(c.table);
        showNow(*view);
        EXPECT_EQ(headings(*view), c.headings) << c.what;
        EXPECT_EQ(view->list().source().size(), c.rows) << c.what;
    }
    // The last entry listed was SF, from the first case, with a single text. The ten-text table
    // before it had put "1" in this cell, so a blank proves the cell was cleared.
    EXPECT_EQ(cells(view->list(), 0)[1], "") << "the row after the short heading row";
}

TEST_F(TablesOfFigures, FifteenRowsScrollAndStartAtTheTopAtEveryShow) {
    std::vector<Texts> table{{"Tipe", "1"}};
    for (int i = 0; i < 15; ++i) {
        table.push_back({"R" + std::to_string(i), "Rp " + std::to_string(i) + "Rb"});
    }
    hub().controllerInfo.setExtraBonus(table);
    auto view = make<DX_ViewGetExtraBonus>();
    showNow(*view);
    // The view hands out its list as const; the test needs to scroll it directly, without a drag.
    auto& list = const_cast<DX_SliderList&>(view->list());
    EXPECT_LT(list.maxY(), 0) << "fifteen rows are taller than the window";
    list.setMovement(list.maxY());
    // Movement runs from 0 at the top down to maxY, here 150 - 238 = -88. That is five and a half
    // rows at 16 points each, so R0 to R4 are gone and R5 is the first row still partly in the
    // window.
    EXPECT_EQ(cells(list, 0)[0], "R5");
    leave(*view);
    showNow(*view);
    EXPECT_EQ(list.movement(), 0);
    EXPECT_EQ(cells(list, 0)[0], "R0");
}

// The rows of 460 points scroll in a window of 390 by 150, and each heading, 43 points wide
// and 43 from the next, stands centred over the start of its column.
TEST_F(TablesOfFigures, TheTableStandsInAWindowOf390By150UnderCentredHeadings) {
    std::vector<Texts> table{{"Kombinasi", "1c", "10c", "20c", "x2", "x5", "x10", "x20"}};
    for (int i = 0; i < 15; ++i) {
        table.push_back(
            {"R" + std::to_string(i), "Rp 10", "Rp 100", "Rp 1Rb", "Rp 2Rb", "Rp 5Rb", "Rp 10Rb", "Rp 20Rb"});
    }
    hub().controllerInfo.setExtraBonus(table);
    auto view = make<DX_ViewGetExtraBonus>();
    view->setDefaultLocationShown(platform::Point{0, 30});
    showNow(*view);
    stage.step(0.3);

    platform::RecordingPainter painter;
    stage.stage.render(painter);
    // Fifteen rows of 14 points and their gaps would reach 238 points down and each runs to
    // 460 points across; the window cuts them at 390 by 150.
    const platform::Point origin = view->list().localToGlobal({0, 0});
    EXPECT_EQ(drawnBox(painter.last, 0x33FFFFFF), (platform::Rect{origin.x, origin.y, 390, 150}));
    // Each row takes 14 points and a gap of 2, with no gap after the last: 15 * 16 - 2 = 238.
    EXPECT_EQ(view->list().maxY(), 150 - (15 * 16 - 2));

    const DX_List& row = view->list().row(0);
    for (std::size_t k = 0; k < DX_ListExtraBonus::CELLS; ++k) {
        const platform::TextField& heading = view->heading(k);
        EXPECT_EQ(heading.width(), 43) << "heading " << k + 1;
        EXPECT_EQ(heading.format().horizontal, platform::HorizontalAlign::Center) << "heading " << k + 1;
        const float headingX = heading.localToGlobal({0, 0}).x;
        // The first heading has no left neighbour to measure from, so the position checks begin at
        // the second column.
        if (k > 0) {
            const auto& cell = dynamic_cast<const DX_ListExtraBonus&>(row).cell(k);
            EXPECT_EQ(headingX, cell.localToGlobal({0, 0}).x) << "heading " << k + 1;
            EXPECT_EQ(headingX - view->heading(k - 1).localToGlobal({0, 0}).x, 43) << "heading " << k + 1;
        }
    }
}

TEST_F(TablesOfFigures, DailyStatisticsTakeTheFirstRowAsTheirHeader) {
    hub().controllerUser.setUserID("budi01");
    auto view = make<DX_ViewPlayerStatistic>();
    struct Case {
        std::size_t rows;
        const char* header;
        std::size_t listed;
    };
    // No data gives an empty header, a single row is used up as the header, and ten rows leave
    // nine to list.
    for (const Case& c : {Case{0, "", 0}, Case{1, "Tipe", 0}, Case{10, "Tipe", 9}}) {
        DX_UserDailyStatsDetails stats;
        stats.outStartDate = "2026-03-07";
        stats.outEndDate = "2026-03-13";
        for (std::size_t i = 0; i < c.rows; ++i) {
            stats.detail.push_back({i == 0 ? "Tipe" : "x" + std::to_string(i), std::to_string(i * 7)});
        }
        hub().modelUser.userDailyStatsDetails.set(stats);
        showNow(*view);
        EXPECT_EQ(view->value(0).text(), "budi01");
        EXPECT_EQ(view->value(1).text(), "2026-03-07");
        EXPECT_EQ(view->value(2).text(), "2026-03-07 s/d 2026-03-13");
        EXPECT_EQ(view->headerName().text(), c.header) << c.rows;
        EXPECT_EQ(view->list().source().size(), c.listed) << c.rows;
        leave(*view);
    }
    // The rows can still be read after the panel is left. The last case had ten rows: row 0 became
    // the header, so the list opens with x1 and its value 1 * 7 = 7.
    const auto& first = dynamic_cast<const DX_ListUserStatistic&>(view->list().row(0));
    EXPECT_EQ(first.name().text(), "x1");
    EXPECT_EQ(first.value().text(), "7");
}

}  // namespace
}  // namespace panel_test
