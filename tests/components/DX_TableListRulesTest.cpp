#include "components/DX_TableListRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Step = DX_JoinStep;

struct JoinCase {
    const char* what;
    DX_JoinSituation situation;
    Step step;
};

// Names each case in the test list by what it is about, not by its bytes.
void PrintTo(const JoinCase& c, std::ostream* out) {
    *out << c.what;
}

class JoinDecision : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinDecision, TheFirstRuleThatAppliesDecides) {
    EXPECT_EQ(joinStep(GetParam().situation), GetParam().step) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JoinDecision,
    testing::Values(JoinCase{"two tables with bets, even on an occupied table",
                             {2, 1, true, "budi", "T1", {}},
                             Step::BusyAtTwoTables},
                    JoinCase{
                        "two tables with bets and no row", {2, 3, false, "", "", {}}, Step::BusyAtTwoTables},
                    JoinCase{"no row selected", {0, 0, false, "", "", {}}, Step::Nothing},
                    JoinCase{"a player sits there", {0, 0, true, "budi", "T1", {}}, Step::Occupied},
                    JoinCase{"the server's null is nobody", {0, 0, true, "null", "T1", {}}, Step::Join},
                    JoinCase{"the player's own table", {1, 0, true, "", "T1", "T1"}, Step::Occupied},
                    JoinCase{"no table open", {0, 0, true, "", "T1", {}}, Step::Join},
                    JoinCase{"one table, no bets", {1, 0, true, "", "T2", "T1"}, Step::AskChangeThenSecond},
                    JoinCase{"two tables, no bets", {2, 0, true, "", "T2", {}}, Step::AskChange},
                    JoinCase{"one table with bets", {1, 2, true, "", "T2", "T1"}, Step::AskSecond},
                    JoinCase{"one open table without a name",
                             {1, 0, true, "", "T2", std::nullopt},
                             Step::AskChangeThenSecond}));

std::vector<std::optional<std::size_t>> lengths(std::initializer_list<std::optional<std::size_t>> l) {
    return l;
}

TEST(Paging, ElevenEntriesGiveFourPagesThatWrap) {
    const auto tables = lengths({11, 3, std::nullopt});
    DX_Paging first = pageTo(0, tables);
    EXPECT_EQ(first, (DX_Paging{false, 0, 3, false, true, true}));
    EXPECT_EQ(pageText(first), "0/3");
    EXPECT_EQ(pageTo(3, tables), (DX_Paging{false, 3, 3, true, false, true}));
    EXPECT_EQ(pageTo(4, tables).offset, 0);   // past the end wraps to the start
    EXPECT_EQ(pageTo(-1, tables).offset, 3);  // before the start wraps to the end
}

TEST(Paging, ShortHistoriesShowNoControlAndNoListHidesThemAll) {
    EXPECT_EQ(pageTo(1, lengths({8, std::nullopt, 2})), (DX_Paging{false, 0, 0, false, false, false}));
    EXPECT_EQ(pageTo(0, lengths({std::nullopt})), (DX_Paging{false, 0, 0, false, false, false}));
    EXPECT_TRUE(pageTo(2, {}).hidden);
}

TEST(Filter, FreeTablesHaveNobodyOrTheServersNull) {
    EXPECT_TRUE(isFreeTable(""));
    EXPECT_TRUE(isFreeTable("null"));
    EXPECT_FALSE(isFreeTable("budi"));
    EXPECT_FALSE(isFreeTable("NULL"));
}

}  // namespace
