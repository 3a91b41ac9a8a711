#include "elements/DX_AwardHistoryRules.h"

#include <gtest/gtest.h>

namespace {

TEST(HistoryTime, ShowsTheRecordsOwnDigitsFollowedByWIB) {
    struct Case {
        const char* date2;
        const char* shown;
    };
    const Case cases[] = {
        {"2026-03-07 09:05:01", "2026-03-07 09:05:01 WIB"},
        {"2026-03-07 09:05:01.250 UTC", "2026-03-07 09:05:01 WIB"},  // the rest is ignored
        {"2026-12-31 23:59:60", "2027-01-01 00:00:00 WIB"},          // out-of-range fields carry
        {"2024-02-30 10:00:00", "2024-03-01 10:00:00 WIB"},
        {"2026-13-01 00:00:00", "2027-01-01 00:00:00 WIB"},
        {"2026-03-00 12:00:00", "2026-02-28 12:00:00 WIB"},
        {"", ""},  // no date, no time
        {"2026-03-07", ""},
        {"yesterday at nine o'clock", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(historyTimeText(c.date2), c.shown) << c.date2;
    }
}

TEST(Kickers, DigitsMarkThePositionsThatShowThoseCards) {
    // Record cards 1, 3 and 5 stand at positions 1, 5 and 7.
    EXPECT_EQ(kickerPositions(135), (std::array<bool, 7>{true, false, false, false, true, false, true}));
    // Cards 6 and 7 are the lowered positions 2 and 4; 0, 8 and 9 mark nothing; a repeat is harmless.
    EXPECT_EQ(kickerPositions(67089), (std::array<bool, 7>{false, true, false, true, false, false, false}));
    EXPECT_EQ(kickerPositions(0), (std::array<bool, 7>{}));
    EXPECT_EQ(kickerPositions(-12), (std::array<bool, 7>{}));
}

}  // namespace
