/*
 * Turns raw values of a history record into what is displayed: the digits of a number into marked
 * card positions, and a date text into a normalised time. The time is read from fixed character
 * positions, added up as days and seconds, and converted back, which is what settles out-of-range
 * fields into a real date. The functions keep no state between calls.
 */
#include "elements/DX_AwardHistoryRules.h"

#include <fmt/format.h>

#include <optional>

namespace {

struct Field {
    std::size_t start;  ///< From 0.
    std::size_t length;
};
// Year, month, day, hour, minute, second of "yyyy-MM-dd HH:mm:ss".
constexpr std::array<Field, 6> kFields{{{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}}};
constexpr std::size_t kDateLength = 19;

// Any character but 0 to 9, a sign or space included, gives nullopt. substr throws when the start
// lies past the end, so the caller checks the length first.
std::optional<std::int64_t> digits(std::string_view text, Field field) {
    std::int64_t value = 0;
    for (char c : text.substr(field.start, field.length)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// Rounds down where plain division rounds toward zero. Month 0 of year 0 gives months -1, and -1
// over 12 must be -1, not 0, to land in December of the year before.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::array<bool, kHandCards> kickerPositions(std::int32_t handKickers) {
    std::array<bool, kHandCards> marked{};
    if (handKickers <= 0) {
        return marked;
    }
    // For 126 the digits 1, 2 and 6 mark positions 0, 2 and 1. A repeated digit changes nothing.
    for (char digit : std::to_string(handKickers)) {
        const int card = digit - '0';
        for (std::size_t position = 0; position < kHandCards; ++position) {
            if (kRecordCardAtPosition[position] == card) {
                marked[position] = true;
            }
        }
    }
    return marked;
}

std::string historyTimeText(std::string_view date2) {
    // Only the length and the digits are checked; the separators may be any characters, and text
    // after the nineteenth is ignored.
    if (date2.size() < kDateLength) {
        return {};
    }
    std::array<std::int64_t, kFields.size()> v{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto value = digits(date2, kFields[i]);
        if (!value) {
            return {};
        }
        v[i] = *value;
    }
    // Month 0 and day 0 are the last of the unit before, as a calendar counts them.
    const std::int64_t months = v[0] * 12 + (v[1] - 1);
    const std::int64_t firstOfMonth =
        daysFromCivil(floorDiv(months, 12), months - floorDiv(months, 12) * 12 + 1, 1);
    // Day and time overflow carry here: "2023-02-30 25:00:00" is 1 February plus 29 days and 25
    // hours, shown as 2023-03-03 01:00:00.
    const std::int64_t seconds = (firstOfMonth + v[2] - 1) * 86400 + v[3] * 3600 + v[4] * 60 + v[5];
    const std::int64_t days = floorDiv(seconds, 86400);
    const std::int64_t rest = seconds - days * 86400;
    std::int64_t y = 0, m = 0, d = 0;
    civilFromDays(days, y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} WIB", y, m, d, rest / 3600, rest / 60 % 60,
                       rest % 60);
}
