/*
 * Tests the table catalogue: type buttons, paging, the free-table filter, joining by a second tap,
 * the selection and the scrolling list. The first fixture replaces the request and dialog services
 * with recorders, dispatches button events straight to the view and feeds tables through the
 * controllers, so each check compares a user action with the request, question or label it caused.
 * The second fixture puts the view on a stage and counts what its frames cost. Both build their
 * tables with the same helper.
 */
#include "components/DX_ViewTableList.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <iostream>

#include "PanelFixture.h"
#include "lists/DX_ListTable.h"
#include "platform/display/Input.h"
#include "platform/tween/Animator.h"
#include "support/AllocationCounter.h"
#include "support/RecordingPainter.h"
#include "tools/DX_Messages.h"

namespace {

/// A dialog that keeps both answers of the question it was asked last.
struct Question : FakeDialog {
    Callback no;
    void showConfirmation(const std::string& title, const std::string& text, Callback onYes, Callback onNo,
                          bool noButton, const std::string& yesLabel, const std::string& noLabel,
                          std::uint32_t colour) override {
        // The base gets its callbacks first. Moving onNo out before this call could hand it an
        // empty one.
        FakeDialog::showConfirmation(title, text, onYes, onNo, noButton, yesLabel, noLabel, colour);
        no = std::move(onNo);
    }
    void pressNo() {
        // The callback is moved into a local before it runs, so a question asked from inside it
        // can store a new answer without destroying the one being executed.
        if (Callback call = std::move(no)) {
            call();
        }
    }
};

// Logs each call as a list of strings, the method's name first, so a test can compare a whole
// request at once. The unnamed bool of userSelectTablesType is not logged, so no test here checks
// it.
struct CatalogueRequest : FakeRequest {
    void userSelectTablesType(const std::string& typeID, const std::string& token, bool) override {
        calls.push_back({"userSelectTablesType", typeID, token});
    }
    void userSelectTable(int id, const std::string& token, const std::string& subToken,
                         const std::string& name) override {
        calls.push_back({"userSelectTable", std::to_string(id), token, subToken, name});
    }
    void userSelectSecondTable(int id, const std::string& token, const std::string& subToken,
                               const std::string& name) override {
        calls.push_back({"userSelectSecondTable", std::to_string(id), token, subToken, name});
    }
};

// An empty player means a free table. With zero hands the details stay unset, which differs from
// an empty history. The winning codes run from 20 to 31 and repeat after twelve hands: hand 0 has
// code 20, hand 1 has 21 and hand 12 has 20 again.
DX_TableDetail table(int id, std::string name, std::string player, std::size_t hands) {
    DX_TableDetail t;
    t.tableID = id;
    t.tableNames = std::move(name);
    t.userID = std::move(player);
    t.greenBonuses = {5, 10, 15, 20};
    t.color = 0xFF336699;
    if (hands > 0) {
        t.details.emplace();
        for (std::size_t i = 0; i < hands; ++i) {
            DX_UserAwardHistoryDetails hand;
            hand.winningTag = 20 + static_cast<int>(i % 12);
            hand.numOfBet = 4;
            t.details->push_back(hand);
        }
    }
    return t;
}

class TableCatalogue : public MvcTest {
protected:
    // The services and the settings must be in place before the view is built and shown, since its
    // type buttons come from the names set here.
    TableCatalogue() {
        RG_Root::request = &requests;
        RG_Root::confirmation = &question;
        DX_MVC& mvc = hub();
        mvc.controllerUser.setToken("tok");
        mvc.controllerGameSetting.setRanksTypeNames({"Perunggu", "Perak"});
        mvc.controllerGameSetting.setTypeNamesTypeIDs({{"Perunggu", "1"}, {"Perak", "2"}});
        mvc.controllerGameSetting.setTableFilterButton("true");
        view = std::make_unique<DX_ViewTableList>(platform::Point{240, 150}, platform::Point{240, 150});
        view->addListeners();
        view->show();
    }

    // Sends the event the button would send, without going through touch input. An index past the
    // last button throws.
    void tapType(std::size_t i) {
        view->typeButtons().at(i)->dispatchEventWith(std::string(platform::DisplayEvent::Triggered));
    }
    void tap(DX_Button& button) { button.dispatchEventWith(std::string(platform::DisplayEvent::Triggered)); }
    /// Selects row i and taps it again, as the list reports a second tap.
    void tapSelectedRowAgain(std::size_t i) {
        DX_SliderList& list = view->list();
        const DX_ListRecord record = list.source().at(i);
        list.setSelectedSource(record);
        list.dispatchEventWith(std::string(DX_SliderList::DESELECTED_SAME_ITEM), false, record);
    }
    void openTables(std::vector<std::string> names, int bets) {
        std::vector<DX_TableRecord> open;
        for (auto& name : names) {
            DX_TableRecord r;
            r.tableName = name;
            open.push_back(r);
        }
        hub().modelGame.tableArray.set(open);
        hub().modelGame.numOfBet.set(bets);
        // The sub token exists only while a table is open, so a join with no open table sends an
        // empty one and a second-table request sends "sub".
        hub().modelGame.subToken.set(names.empty() ? "" : "sub");
    }

    CatalogueRequest requests;
    Question question;
    // Declared last and so destroyed first, while the request and dialog objects it may still call
    // are alive.
    std::unique_ptr<DX_ViewTableList> view;
};

TEST_F(TableCatalogue, TheFirstShowAsksNothingAndATypeTapFillsTheList) {
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_FALSE(view->refreshButton().visible());
    ASSERT_EQ(view->typeButtons().size(), 2u);
    tapType(1);
    // The button at index 1 is "Perak", which the settings map to type ID "2"; the request carries
    // that ID and not the button's index.
    EXPECT_EQ(requests.calls.back(), (std::vector<std::string>{"userSelectTablesType", "2", "tok"}));
    EXPECT_EQ(view->typeButtons()[1]->label().color(), DX_ViewTableList::LABEL_RED);
    hub().controllerInfo.setTables({table(1, "A1", "", 11), table(2, "A2", "budi", 3)});
    EXPECT_EQ(view->list().source().size(), 2u);
    EXPECT_TRUE(view->refreshButton().visible());
    tap(view->refreshButton());
    // One call came from the type tap and one from the refresh. The arrival of the tables sent
    // none.
    EXPECT_EQ(requests.calls.size(), 2u);

    // A third type appears: the strip is built again with three buttons.
    hub().controllerGameSetting.setRanksTypeNames({"Perunggu", "Perak", "Emas"});
    view->show();
    EXPECT_EQ(view->typeButtons().size(), 3u);
}

TEST_F(TableCatalogue, PagingMovesEveryRowsWindowAndTheFilterKeepsThePage) {
    tapType(0);
    hub().controllerInfo.setTables({table(1, "A1", "", 11), table(2, "A2", "budi", 3)});
    EXPECT_EQ(view->pageText().text(), "0/3");
    EXPECT_FALSE(view->previousButton().visible());
    EXPECT_TRUE(view->nextButton().visible());
    // The row object is reused for other data as the list changes, so this reference stays good
    // while paging. The cast throws if the list builds rows of another type.
    const auto& row = dynamic_cast<const DX_ListTable&>(view->list().row(0));
    EXPECT_EQ(row.combination(0).tf1().text(), "4K");
    tap(view->nextButton());
    // The page number is the entry shown first: after one step, combination 0 shows entry 1. Codes
    // 20 and 21 both read "4K" in tf1, so that text alone would not prove that the window moved.
    EXPECT_EQ(view->pageText().text(), "1/3");
    EXPECT_EQ(row.combination(0).tf1().text(), "4K");  // entry 1: code 21
    EXPECT_EQ(row.combination(0).tf2().text(), "M");

    tap(view->filterButton());
    // A1 has no player and stays; A2 belongs to "budi" and is filtered out.
    EXPECT_EQ(view->list().source().size(), 1u);
    EXPECT_EQ(view->filterButton().label().text(), DX_ViewTableList::FILTER_EMPTY);
    EXPECT_EQ(view->pageText().text(), "1/3");
    tap(view->filterButton());
    EXPECT_EQ(view->list().source().size(), 2u);

    // Any change of the information resets the paging.
    hub().controllerInfo.setMyPoint(3);
    EXPECT_EQ(view->pageText().text(), "0/3");
}

TEST_F(TableCatalogue, ASecondTapJoinsAsksOrRefusesByTheOpenTablesAndBets) {
    tapType(0);
    hub().controllerInfo.setTables({table(7, "A1", "", 0), table(8, "A2", "budi", 0)});
    // The fourth value is the sub token, empty because no table is open yet.
    const std::vector<std::string> join{"userSelectTable", "7", "tok", "", "A1"};

    tapSelectedRowAgain(0);  // no table open: at once
    EXPECT_EQ(requests.calls.back(), join);
    EXPECT_TRUE(question.shown.empty());

    // Cleared so that the last call checked below must come from the new tap.
    requests.calls.clear();
    tapSelectedRowAgain(1);  // taken: a notice and a refresh
    ASSERT_EQ(popUp.shown.size(), 1u);
    EXPECT_EQ(popUp.shown.back().text, DX_Messages::ERROR_TABLE_OCCUPIED);
    EXPECT_EQ(requests.calls.back()[0], "userSelectTablesType");

    // One table and no bets: "Tidak" to changing brings the second-table question 300 ms later.
    openTables({"B9"}, 0);
    requests.calls.clear();
    tapSelectedRowAgain(0);
    EXPECT_EQ(question.shown.back().text, DX_Messages::CNFRM_CHANGE_TABLE);
    question.pressNo();
    // The delay is probed from both sides: at 0.29 s the second question must not be there, and at
    // 0.31 s it must.
    platform::Animator::shared().advance(0.29);
    EXPECT_EQ(question.shown.size(), 1u);
    platform::Animator::shared().advance(0.02);
    ASSERT_EQ(question.shown.size(), 2u);
    EXPECT_EQ(question.shown.back().text, DX_Messages::CNFRM_ADD_SECOND_TABLE);
    question.pressYes();
    EXPECT_EQ(requests.calls.back(),
              (std::vector<std::string>{"userSelectSecondTable", "7", "tok", "sub", "A1"}));

    // Two tables with bets: every second tap is refused, even on a taken table.
    openTables({"B9", "C3"}, 2);
    // Row 1 is taken, yet the notice is about the two running games: the limit on open tables is
    // decided before occupancy.
    tapSelectedRowAgain(1);
    EXPECT_EQ(popUp.shown.back().text, DX_Messages::ERROR_HAS_ANOTHER_TWO_GAME);

    // One table with bets: only the second-table question; "Tidak" refreshes.
    openTables({"B9"}, 1);
    requests.calls.clear();
    tapSelectedRowAgain(0);
    EXPECT_EQ(question.shown.back().text, DX_Messages::CNFRM_ADD_SECOND_TABLE);
    // Here "no" refreshes at once, with no delay and no further question, unlike the refusal to
    // change tables above.
    question.pressNo();
    EXPECT_EQ(requests.calls.back()[0], "userSelectTablesType");
}

// The filter and a new list leave the selection alone: the history button that the
// selection showed still opens that table's history.
TEST_F(TableCatalogue, AFilterToggleOrANewListKeepsTheSelection) {
    tapType(0);
    hub().controllerInfo.setTables(
        {table(1, "A1", "", 11), table(2, "A2", "null", 3), table(3, "A3", "budi", 3)});
    DX_SliderList& list = view->list();
    // This copy is made before the selection, yet selected() is expected to turn true on it:
    // records share their state with the list.
    const DX_ListRecord selected = list.source().at(1);
    list.setSelectedSource(selected);
    EXPECT_TRUE(view->historyButton().visible());

    for (const char* label : {DX_ViewTableList::FILTER_EMPTY, DX_ViewTableList::FILTER_ALL}) {
        tap(view->filterButton());
        EXPECT_EQ(view->filterButton().label().text(), label);
        EXPECT_TRUE(list.selectedSource() == selected) << label;
        EXPECT_TRUE(selected.selected()) << label;
        EXPECT_TRUE(view->historyButton().visible()) << label;
    }
    EXPECT_EQ(list.source().size(), 3u);
    tap(view->filterButton());
    // A1 with an empty player and A2 with "null" remain; A3 belongs to "budi" and is hidden.
    EXPECT_EQ(list.source().size(), 2u) << "\"null\" is a free table";
    tap(view->historyButton());
    ASSERT_TRUE(hub().modelInfo.selectedTableDetail());
    EXPECT_EQ(hub().modelInfo.selectedTableDetail()->tableNames, "A2");

    // The new list no longer holds A2, and the selection must still survive it.
    hub().controllerInfo.setTables({table(1, "A1", "", 11)});
    EXPECT_TRUE(list.selectedSource() == selected);
}

TEST_F(TableCatalogue, RowsReachTheFootOfTheListAtEveryScroll) {
    tapType(0);
    std::vector<DX_TableDetail> tables;
    for (int i = 0; i < 20; ++i) {
        tables.push_back(table(i, fmt::format("B{:02}", i), "", 0));
    }
    hub().controllerInfo.setTables(std::move(tables));
    DX_SliderList& list = view->list();
    constexpr float kFoot = 8 * 16 + 7 * 2;  // eight rows of 16 points and their gaps
    // A row and its gap take 18 points, so movements 0 to -17 cover every offset within one row.
    // At -17 the first eight rows end at 142 - 17 = 125, so a ninth row has to fill the rest down
    // to 142.
    for (int movement = 0; movement > -18; --movement) {
        list.setMovement(movement);
        float lowest = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(list.maxShownList()); ++i) {
            const DX_List& row = list.row(i);
            lowest = std::max(lowest, list.rowContainer().y() + row.y() + row.height());
        }
        EXPECT_GE(lowest, kFoot) << "scrolled " << -movement << " points";
    }
}

/// What the frames of one scroll cost, at their dearest.
struct FrameCost {
    std::size_t vertices = 0;
    std::size_t calls = 0;
    long allocations = 0;
    double microseconds = 0;  ///< On average, for the report; too noisy to compare.
};

class CatalogueOnStage : public panel_test::OnStage {
protected:
    /// Shows `count` tables of names of one length, each with eleven hands, and scrolls the
    /// list up and down by three points a frame over two rows around `around` (a table's
    /// index), drawing every frame.
    FrameCost scroll(std::size_t count, std::size_t around) {
        DX_MVC& mvc = hub();
        mvc.controllerGameSetting.setRanksTypeNames({"Perunggu"});
        mvc.controllerGameSetting.setTypeNamesTypeIDs({{"Perunggu", "1"}});
        auto view = make<DX_ViewTableList>();
        view->setDefaultLocationShown(platform::Point{0, 30});
        showNow(*view);
        std::vector<DX_TableDetail> tables;
        tables.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Five digits for each name, wrapped at 100000, keep the number of glyphs per row
            // equal, so vertex counts can be compared between lists of different length.
            tables.push_back(table(static_cast<int>(i), fmt::format("{:05}", i % 100000), "", 11));
        }
        mvc.controllerInfo.setTables(std::move(tables));
        DX_SliderList& list = view->list();
        const double top = -18.0 * static_cast<double>(around);

        platform::RecordingPainter painter;
        FrameCost cost;
        const auto frameAt = [&](int frame) {
            const int phase = frame % 24;  // 12 frames down, 12 back up
            // The phase climbs to 12 and falls back: frame 12 is 36 points below the top, frame 23
            // is 3 points below it. Ten tables span 10 * 16 + 9 * 2 = 178 points, exactly the 36
            // scrolled plus the 142 of eight shown rows, so even the short list never runs out of
            // rows.
            list.setMovement(top - 3.0 * (phase < 12 ? phase : 24 - phase));
            stage.step(0.016);
            stage.stage.render(painter);
        };
        // Two full cycles pass over the same positions that are measured later, so first-time
        // costs stay out of the figures.
        for (int frame = 0; frame < 48; ++frame) {  // fills the glyph caches and frame buffers
            frameAt(frame);
        }
        const auto start = std::chrono::steady_clock::now();
        constexpr int kFrames = 240;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Read right around the frame, so allocations made by the bookkeeping are not counted.
            const long before = testing_support::allocationCount();
            frameAt(frame);
            cost.allocations = std::max(cost.allocations, testing_support::allocationCount() - before);
            cost.vertices = std::max(cost.vertices, painter.last.vertices.size());
            cost.calls = std::max(cost.calls, painter.last.calls.size());
        }
        cost.microseconds =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
            kFrames;
        // The view must leave the stage before the local that holds it is destroyed.
        leave(*view);
        return cost;
    }
};

TEST_F(CatalogueOnStage, TheMarkedTypeAndTheEmptyTableFilterAreInTheThemesFirstFont) {
    hub().controllerGameSetting.setRanksTypeNames({"Perunggu", "Perak"});
    hub().controllerGameSetting.setTypeNamesTypeIDs({{"Perunggu", "1"}, {"Perak", "2"}});
    hub().controllerGameSetting.setTableFilterButton("true");
    CatalogueRequest requests;
    RG_Root::request = &requests;
    auto view = make<DX_ViewTableList>();
    // The request object is declared before the view, so it outlives the view that sends to it.
    showNow(*view);
    view->typeButtons().at(1)->dispatchEventWith(std::string(platform::DisplayEvent::Triggered));
    hub().controllerInfo.setTables({table(1, "A1", "", 0)});
    // Switches the filter from all tables to the free ones, the state in which its label turns
    // red.
    view->filterButton().dispatchEventWith(std::string(platform::DisplayEvent::Triggered));

    const std::string first = currentThemeFont();
    ASSERT_FALSE(first.empty());
    for (DX_Button* button : {view->typeButtons()[1].get(), &view->filterButton()}) {
        EXPECT_EQ(button->label().color(), DX_ViewTableList::LABEL_RED) << button->label().text();
        EXPECT_EQ(button->label().format().font, first) << button->label().text();
    }
    leave(*view);
}

// The long list is scrolled around its middle, where rows exist above and below the shown ones.
// Equal vertices and draw calls mean that only rows near the visible part are drawn, however many
// tables there are.
TEST_F(CatalogueOnStage, ScrollingTenThousandTablesCostsAFrameWhatTenCost) {
    const FrameCost few = scroll(10, 0);
    const FrameCost many = scroll(10000, 5000);
    std::cout << fmt::format(
        "per frame, 10 tables: {} vertices, {} draw calls, {} allocations, {:.0f} us; "
        "10000 tables: {} vertices, {} draw calls, {} allocations, {:.0f} us\n",
        few.vertices, few.calls, few.allocations, few.microseconds, many.vertices, many.calls,
        many.allocations, many.microseconds);
    // Without this, two blank frames would pass the equality checks.
    EXPECT_GT(few.vertices, 0u);
    EXPECT_EQ(many.vertices, few.vertices);
    EXPECT_EQ(many.calls, few.calls);
    // Allocations are compared only where the counter works, and the long list may need fewer but
    // not more.
    if (testing_support::countsAllocations()) {
        EXPECT_LE(many.allocations, few.allocations);
    }
}

}  // namespace
