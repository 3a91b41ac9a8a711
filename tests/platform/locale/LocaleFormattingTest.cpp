#include <gtest/gtest.h>

#include <limits>

#include "platform/locale/DateFormatter.h"
#include "platform/locale/NumberFormatter.h"

namespace platform {
namespace {

TEST(DateFormatting, WritesIndonesianMonthAndDayNames) {
    DateFormatter clock("dd MMMM yyyy, HH:mm:ss", "id-ID", "UTC");
    DateFormatter days("EEEE", "id-ID", "UTC");
    struct Case {
        int month;
        int day;
        const char* clockText;
        const char* dayName;
    };
    const Case cases[] = {
        {1, 5, "05 Januari 2026, 13:04:09", "Senin"},     {2, 4, "04 Februari 2026, 13:04:09", "Rabu"},
        {3, 7, "07 Maret 2026, 13:04:09", "Sabtu"},       {5, 3, "03 Mei 2026, 13:04:09", "Minggu"},
        {8, 6, "06 Agustus 2026, 13:04:09", "Kamis"},     {10, 2, "02 Oktober 2026, 13:04:09", "Jumat"},
        {12, 29, "29 Desember 2026, 13:04:09", "Selasa"},
    };
    for (const Case& c : cases) {
        std::int64_t when = utcFieldsToEpochMilliseconds(2026, c.month, c.day, 13, 4, 9);
        EXPECT_EQ(clock.format(when), c.clockText);
        EXPECT_EQ(days.format(when), c.dayName);
    }
}

TEST(DateFormatting, FollowsTheZoneItIsGiven) {
    std::int64_t noonUtc = utcFieldsToEpochMilliseconds(2026, 6, 30, 12, 0, 0);
    EXPECT_EQ(DateFormatter("yyyy-MM-dd HH:mm:ss", "id-ID", "UTC").format(noonUtc), "2026-06-30 12:00:00");
    EXPECT_EQ(DateFormatter("yyyy-MM-dd HH:mm:ss", "id-ID", "Asia/Jakarta").format(noonUtc),
              "2026-06-30 19:00:00");
    EXPECT_EQ(DateFormatter("HH:mm 'WIB'", "ID-id", "Asia/Jakarta").format(0), "07:00 WIB");
}

TEST(DateFormatting, FieldsBeyondTheirRangeCarry) {
    DateFormatter text("yyyy-MM-dd HH:mm:ss", "id-ID", "UTC");
    struct Case {
        int year, month, day, hour, minute, second;
        const char* shown;
    };
    const Case cases[] = {
        {2026, 1, 1, 0, 0, 0, "2026-01-01 00:00:00"},   {2026, 13, 1, 0, 0, 0, "2027-01-01 00:00:00"},
        {2026, 2, 30, 0, 0, 0, "2026-03-02 00:00:00"},  {2026, 12, 31, 23, 59, 60, "2027-01-01 00:00:00"},
        {2024, 2, 29, 24, 0, 0, "2024-03-01 00:00:00"}, {2026, 0, 1, 0, 0, 0, "2025-12-01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            text.format(utcFieldsToEpochMilliseconds(c.year, c.month, c.day, c.hour, c.minute, c.second)),
            c.shown);
    }
    EXPECT_EQ(utcFieldsToEpochMilliseconds(1970, 1, 1, 0, 0, 1), 1000);
}

TEST(DateFormatting, RefusesAnUnknownZone) {
    EXPECT_THROW(DateFormatter("yyyy", "id-ID", "Mars/Olympus"), std::invalid_argument);
}

TEST(NumberFormatting, GroupsDigitsInThreesWithTheGivenSeparator) {
    NumberFormatter credit("EN-us", ".");
    struct Case {
        std::int64_t value;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {1234567, "1.234.567"},
        {-5000, "-5.000"},
        {std::numeric_limits<std::int32_t>::max(), "2.147.483.647"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(credit.format(c.value), c.shown);
    }
}

}  // namespace
}  // namespace platform
