/*
 * Drives the table chooser through a stage with two seats in the model, one with bets and one
 * without. The fixture fills the model first, then attaches the view and shows it. Tests tap
 * points converted from button to stage coordinates, and step the stage before reading a dialog's
 * text.
 */
#include <gtest/gtest.h>

#include "components/DX_ViewChooseTable.h"
#include "components/TableFixture.h"

namespace {

class ChooseTable : public ::testing::Test, public table_test::AtTable {
protected:
    ChooseTable() {
        DX_TableRecord first;
        first.tableName = "Meja 1";
        // A first bet of 50 is labelled by the multiplier, hence (x5); the 100 below is labelled
        // by its type name.
        first.betMax = 50;
        first.tableMultiplier = 5;
        first.subToken = "seat-1";
        // Having a bets list at all is what blocks leaving; the second record has none.
        first.bets = std::vector<std::int32_t>{50};
        DX_TableRecord second;
        second.tableName = "Meja 2";
        second.betMax = 100;
        second.typeName = "Emas";
        second.subToken = "seat-2";
        game().setTableArray(std::vector<DX_TableRecord>{first, second});
        stage.layers.layerMiddle().addChild(chooser);
        chooser.addListeners();
        chooser.show();
    }
    DX_ViewChoseTable chooser{{240, 150}, {240, 150}};
};

TEST_F(ChooseTable, EachSlotNamesItsTableAndDimsTheLeaveButtonOfATableWithBets) {
    EXPECT_EQ(chooser.tableLabel(0).text(), "MEJA\nMeja 1 (x5)");
    EXPECT_EQ(chooser.tableLabel(1).text(), "MEJA\nMeja 2 (Emas)");
    EXPECT_EQ(chooser.leaveButton(0).alpha(), 0.5f);
    EXPECT_EQ(chooser.leaveButton(1).alpha(), 1.0f);

    // Half alpha does not disable the button: the tap still arrives and is answered with a notice.
    stage.tap(chooser.leaveButton(0).localToGlobal({90, 17}));
    stage.step(0.6);
    EXPECT_EQ(popUp->description().text(), "Anda harus mengosongkan meja pertama terlebih dahulu");
    EXPECT_TRUE(request.exits.empty());
}

TEST_F(ChooseTable, ChoosingATableLoadsItsRecordAsTheCurrentTable) {
    stage.tap(chooser.tableButton(1).localToGlobal({90, 38}));
    EXPECT_EQ(model().currentTable(), 1);
    EXPECT_EQ(model().tableName(), "Meja 2");
    EXPECT_EQ(model().maxBet(), 100);
}

TEST_F(ChooseTable, LeavingTheFirstTableMakesTheSecondTableZero) {
    stage.tap(chooser.leaveButton(1).localToGlobal({90, 17}));
    stage.step(0.6);
    EXPECT_EQ(confirmation->description().text(),
              "Apakah anda ingin keluar meja kedua dan melanjutkan meja pertama?");
    // Closing the dialog declines, so both seats remain for the second half.
    confirmation->close();
    stage.step(0.6);

    (*model().tableArray.quietly())[0].bets.reset();  // the first table's round has ended meanwhile
    // The bets were cleared through quietly(), so the view is refreshed by hand before the tap.
    chooser.updateFromModel();
    stage.tap(chooser.leaveButton(0).localToGlobal({90, 17}));
    stage.step(0.6);
    ASSERT_EQ(confirmation->description().text(),
              "Apakah anda ingin keluar meja pertama dan melanjutkan meja kedua?");
    stage.stage.keyUp({platform::Key::Enter});
    // The token goes out with a space in front of it.
    EXPECT_EQ(request.exits, std::vector<std::string>{" seat-1"});
    ASSERT_EQ(model().tableArray()->size(), 1u);
    EXPECT_EQ(model().tableName(), "Meja 2");
    EXPECT_EQ(model().currentTable(), 0);
    EXPECT_FALSE(chooser.tableButton(1).visible());  // a slot without a table is blank
}

}  // namespace
