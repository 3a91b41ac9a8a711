#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Writes instants as text in a locale's language, by a date pattern such as
/// "dd MMMM yyyy, HH:mm:ss" (the usual pattern letters: yyyy year, MM month number,
/// MMMM month name, dd day, EEEE day name, HH hour 00 to 23, mm minute, ss second; text
/// in single quotes stands as it is). Compiled once, so formatting every second is cheap.
class DateFormatter {
public:
    /// `locale` is a language tag such as "id-ID" (letter case does not matter). `timeZone`
    /// is a zone name such as "UTC" or "Asia/Jakarta"; empty means the device's own zone.
    /// Throws std::invalid_argument for a zone name it does not know, or a locale or
    /// pattern that ICU refuses.
    DateFormatter(std::string_view pattern, std::string_view locale, std::string_view timeZone = {});
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    /// UTF-8 text of the instant, given in milliseconds since 1970-01-01 00:00 UTC.
    std::string format(std::int64_t epochMilliseconds) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

/// Milliseconds since 1970-01-01 00:00 UTC of a date and time of day read as UTC.
/// Fields beyond their range carry into the next larger unit as calendar arithmetic does
/// (month 13 is January of the next year, second 60 the next minute); month is 1 to 12.
std::int64_t utcFieldsToEpochMilliseconds(int year, int month, int day, int hour, int minute, int second);

}  // namespace platform
