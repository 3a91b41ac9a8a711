#include "components/DX_ViewGlobalAwardHistory.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lists/DX_ListGlobalAwards.h"
#include "support/RecordingPainter.h"

namespace panel_test {
namespace {

class GlobalAwards : public OnStage {};

// The server's lines stand at size 12 in rows of 464 points inside a window of 380 by 188:
// a long line is drawn whole and cut off by the window's right edge, not shrunk into it.
TEST_F(GlobalAwards, LongLinesRunToTheWindowsRightEdgeAndAreCutThere) {
    std::vector<DX_ModelInfo::GlobalWinning> lines(20);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].description = "budi" + std::to_string(i) +
                               " mendapat ROYAL FLUSH 7 MURNI di meja B04 dan memenangkan Rp 12.500.000";
    }
    hub().modelInfo.globalWinningHistory.set(lines);
    auto view = make<DX_ViewGlobalAwardHistory>();
    view->setDefaultLocationShown(platform::Point{0, 30});
    showNow(*view);
    stage.step(0.3);

    const auto& row = dynamic_cast<const DX_ListGlobalAwards&>(view->list().row(0));
    EXPECT_EQ(row.text().text(), lines[0].description);
    EXPECT_EQ(row.text().format().size, 12);
    EXPECT_FALSE(row.text().shrinkToFit());

    // Twenty rows of 464 points, drawn through the window, are cut at 380 by 188.
    platform::RecordingPainter painter;
    stage.stage.render(painter);
    const platform::Point origin = view->list().localToGlobal({0, 0});
    EXPECT_EQ(drawnBox(painter.last, 0xFF000000 | DX_ListGlobalAwards::TINT),
              (platform::Rect{origin.x, origin.y, 380, 188}));

    // Twenty lines are taller than the window and scroll; a tap selects nothing.
    EXPECT_LT(view->list().maxY(), 0);
    stage.tap(view->list().localToGlobal({60, 8}));
    EXPECT_FALSE(view->list().selectedSource());
}

}  // namespace
}  // namespace panel_test
