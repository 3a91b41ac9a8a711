#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "components/DX_ViewTableHistory.h"
#include "components/DX_ViewUserAwardHistory.h"
#include "support/RecordingPainter.h"
#include "tools/DX_Const.h"

namespace panel_test {
namespace {

DX_UserAwardHistoryDetails hand(int tag, std::string date2, std::string player, int cards, int kickers = 0) {
    DX_UserAwardHistoryDetails h;
    h.winningTag = tag;
    h.date2 = std::move(date2);
    h.userID = std::move(player);
    h.tableName = "A07";
    h.score = 1500;
    h.step = 3;
    h.handKickers = kickers;
    for (int i = 0; i < cards; ++i) {
        h.cards.push_back({2 + i, 1 + i % 4});  // record card k has rank k + 1
    }
    return h;
}

/// The pane's values in caption order: table, time, type, player, score, step.
std::vector<std::string> values(const DX_AwardDetailPane& pane) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < 6; ++i) {
        out.push_back(pane.value(i).text());
    }
    return out;
}

std::vector<int> ranks(const DX_AwardDetailPane& pane) {
    std::vector<int> out;
    for (std::size_t p = 0; p < 7; ++p) {
        out.push_back(pane.card(p).rank());
    }
    return out;
}

std::vector<bool> darkened(const DX_AwardDetailPane& pane) {
    std::vector<bool> out;
    for (std::size_t p = 0; p < 7; ++p) {
        out.push_back(pane.card(p).image().color() == DX_Card::KICKER);
    }
    return out;
}

bool blank(const DX_AwardDetailPane& pane) {
    return values(pane) == std::vector<std::string>(6) && pane.handName().text().empty() &&
           ranks(pane) == std::vector<int>(7) && darkened(pane) == std::vector<bool>(7);
}

class HandHistories : public OnStage {
protected:
    /// The views stand at the stage's left, 30 points down, as below the menubar.
    template <class View>
    std::unique_ptr<View> place() {
        auto view = make<View>();
        view->setDefaultLocationShown(platform::Point{0, 30});
        view->setDefaultLocationHidden(platform::Point{0, 30});
        return view;
    }
    /// A tap on the list's row i, through the stage.
    void tapRow(const DX_SliderList& list, std::size_t i) {
        const platform::Point origin = list.localToGlobal({0, 0});
        stage.tap({origin.x + 60, origin.y + 8 + 18 * static_cast<float>(i)});
    }
};

TEST_F(HandHistories, TheTableHistoryLeavesOutEmptySlotsAndShowsTheFirstHandWithItsKickers) {
    DX_TableDetail table;
    table.details = std::vector{hand(DX_Const::WINNING_STRAIGHT_FLUSH, "2026-03-07 09:05:01", "budi", 7, 135),
                                hand(DX_UserAwardHistoryDetails::EMPTY_ROW, "", "", 0),
                                hand(DX_Const::WINNING_FIVE_OF_A_KIND, "kemarin sore", "", 5, 135)};
    hub().controllerInfo.setSelectedTableDetail(table);
    auto view = place<DX_ViewTableHistory>();
    showNow(*view);

    ASSERT_EQ(view->list().source().size(), 2u);
    EXPECT_TRUE(view->list().selectedSource() == view->list().source().front());
    EXPECT_TRUE(view->list().row(0).model().selected());
    const DX_AwardDetailPane& pane = view->pane();
    EXPECT_EQ(values(pane), (std::vector<std::string>{"A07", "2026-03-07 09:05:01 WIB", "STRAIGHT FLUSH",
                                                      "budi", "1500", "3"}));
    // Positions 1 to 7 show record cards 1, 6, 2, 7, 3, 4, 5; digits 1, 3, 5 darken 1, 5 and 7.
    EXPECT_EQ(ranks(pane), (std::vector<int>{2, 7, 3, 8, 4, 5, 6}));
    EXPECT_EQ(darkened(pane), (std::vector<bool>{true, false, false, false, true, false, true}));

    // A five of a kind has no kickers; a time that is no date, a missing player and the two
    // missing cards stay blank.
    tapRow(view->list(), 1);
    EXPECT_EQ(values(pane), (std::vector<std::string>{"A07", "", "5 OF A KIND", "", "1500", "3"}));
    EXPECT_EQ(ranks(pane), (std::vector<int>{2, 0, 3, 0, 4, 5, 6}));
    EXPECT_EQ(darkened(pane), std::vector<bool>(7));

    tapRow(view->list(), 1);  // the selected row again
    EXPECT_TRUE(blank(pane));

    // Another table's history afterwards holds nothing of the first.
    leave(*view);
    DX_TableDetail other;
    other.details = std::vector{hand(DX_UserAwardHistoryDetails::EMPTY_ROW, "", "", 0)};
    hub().controllerInfo.setSelectedTableDetail(other);
    showNow(*view);
    EXPECT_TRUE(view->list().source().empty());
    EXPECT_TRUE(blank(pane));
}

TEST_F(HandHistories, ThePlayersHistoryListsEveryHandUnselectedAndNeverMarksKickers) {
    std::vector<DX_UserAwardHistoryDetails> hands;
    for (int i = 0; i < 20; ++i) {
        hands.push_back(
            hand(i % 2 == 0 ? DX_Const::WINNING_STRAIGHT_FLUSH : DX_UserAwardHistoryDetails::EMPTY_ROW,
                 "2026-03-07 09:05:01", "budi", 7, 135));
    }
    hub().controllerUser.setUserAwardsHistory(hands);
    auto view = place<DX_ViewUserAwardHistory>();
    showNow(*view);
    EXPECT_EQ(view->list().source().size(), 20u);
    EXPECT_TRUE(blank(view->pane()));

    tapRow(view->list(), 0);
    EXPECT_EQ(view->pane().value(1).text(), "2026-03-07 09:05:01 WIB");
    EXPECT_EQ(darkened(view->pane()), std::vector<bool>(7));

    // Scrolled far down and shown again: from the top, nothing selected.
    view->list().setMovement(-200);
    leave(*view);
    showNow(*view);
    EXPECT_EQ(view->list().movement(), 0);
    EXPECT_FALSE(view->list().selectedSource());
    EXPECT_TRUE(blank(view->pane()));
}

// Both lists show five whole rows in a window of 172 by 94 points and the top of the sixth
// below them, which tells the player that more hands follow.
TEST_F(HandHistories, BothListsShowTheTopOfASixthRowInAWindowOf172By94) {
    std::vector<DX_UserAwardHistoryDetails> hands(7, hand(DX_Const::WINNING_STRAIGHT_FLUSH, "", "budi", 7));
    DX_TableDetail table;
    table.details = hands;
    hub().controllerInfo.setSelectedTableDetail(table);
    hub().controllerUser.setUserAwardsHistory(hands);
    auto tableHistory = place<DX_ViewTableHistory>();
    auto awardHistory = place<DX_ViewUserAwardHistory>();
    for (DX_HandHistoryView* view : {static_cast<DX_HandHistoryView*>(tableHistory.get()),
                                     static_cast<DX_HandHistoryView*>(awardHistory.get())}) {
        SCOPED_TRACE(view == tableHistory.get() ? "table history" : "player's award history");
        showNow(*view);
        stage.step(0.3);
        platform::RecordingPainter painter;
        stage.stage.render(painter);

        // The unselected rows' pale cyan runs from the window's top to its foot, where the
        // sixth row, 90 points down, is cut after 4 points.
        const platform::Point origin = view->list().localToGlobal({0, 0});
        const auto rows = drawnBox(painter.last, 0xFF99FFFF);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->x, origin.x);
        EXPECT_EQ(rows->width, 172);
        EXPECT_EQ(rows->y + rows->height, origin.y + 94);
        const bool sixthRowTop = std::any_of(
            painter.last.vertices.begin(), painter.last.vertices.end(),
            [&](const platform::Vertex& v) { return v.color == 0xFF99FFFF && v.y == origin.y + 90; });
        EXPECT_TRUE(sixthRowTop);
        leave(*view);
        stage.step(0.3);
    }

    // Five hands fit the window and do not scroll; six do.
    for (std::size_t count : {5u, 6u}) {
        hub().controllerUser.setUserAwardsHistory(std::vector(count, hands.front()));
        showNow(*awardHistory);
        EXPECT_EQ(awardHistory->list().maxY() < 0, count == 6) << count << " hands";
        leave(*awardHistory);
    }
}

}  // namespace
}  // namespace panel_test
