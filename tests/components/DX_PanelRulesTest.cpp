#include "components/DX_PanelRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PromoPoints, RoundToTwoPlacesInTheShortestForm) {
    struct Case {
        double points;
        const char* shown;
    };
    const Case cases[] = {{12, "12"},
                          {12.5, "12.5"},
                          {3.14159, "3.14"},
                          {7.126, "7.13"},
                          {99.999, "100"},
                          {0.005, "0.01"},
                          {-0.001, "0"},
                          {std::numeric_limits<double>::quiet_NaN(), "-"},
                          {std::numeric_limits<double>::infinity(), "-"}};
    for (const Case& c : cases) {
        EXPECT_EQ(promoPointsText(c.points), c.shown) << c.points;
    }
}

TEST(ExtraBonusCells, ShortRowsLeaveBlanksAndLongRowsAreCut) {
    EXPECT_EQ(extraBonusCells({"A", "B"}, 4), (std::vector<std::string>{"A", "B", "", ""}));
    EXPECT_EQ(extraBonusCells({"1", "2", "3"}, 2), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
