/*
 * Writes instants as localized text through an ICU date format built once in the constructor, and
 * computes instants from UTC fields with an ICU calendar. Text enters ICU as UTF-16 and comes back
 * as UTF-8. ICU reports failure through status codes: the constructor and localeOf turn them into
 * exceptions, while the calendar function answers 0, which is also the value of the epoch itself.
 */
#include "platform/locale/DateFormatter.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <stdexcept>

namespace platform {

struct DateFormatter::Compiled {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

namespace {

icu::Locale localeOf(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), tag.size()), status);
    if (U_FAILURE(status) || locale.isBogus()) {
        throw std::invalid_argument("Unknown locale for date formatting");
    }
    return locale;
}

icu::UnicodeString utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
}

}  // namespace

DateFormatter::DateFormatter(std::string_view pattern, std::string_view locale, std::string_view timeZone)
    : compiled_(std::make_unique<Compiled>()) {
    UErrorCode status = U_ZERO_ERROR;
    compiled_->format = std::make_unique<icu::SimpleDateFormat>(utf16(pattern), localeOf(locale), status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument("Unusable date pattern");
    }
    if (!timeZone.empty()) {
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(utf16(timeZone)));
        // ICU answers an unknown name with the "Etc/Unknown" zone rather than an error.
        if (*zone == icu::TimeZone::getUnknown()) {
            throw std::invalid_argument("Unknown time zone for date formatting");
        }
        // The format takes ownership of the zone, hence the release.
        compiled_->format->adoptTimeZone(zone.release());
    }
}

// Defaulted here, where Compiled is complete; unique_ptr cannot delete it from the header's
// forward declaration.
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

std::string DateFormatter::format(std::int64_t epochMilliseconds) const {
    icu::UnicodeString text;
    compiled_->format->format(static_cast<UDate>(epochMilliseconds), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::int64_t utcFieldsToEpochMilliseconds(int year, int month, int day, int hour, int minute, int second) {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(icu::TimeZone::getGMT()->clone(), status);
    calendar.setLenient(true);
    // A new calendar holds the current time; without the clear its milliseconds would end up in
    // the result.
    calendar.clear();
    // ICU counts months from 0. Year 2024, month 13, day 1 is set as month 12, which the lenient
    // calendar carries to 1 January 2025.
    calendar.set(year, month - 1, day, hour, minute, second);
    UDate instant = calendar.getTime(status);
    if (U_FAILURE(status)) {
        return 0;
    }
    return static_cast<std::int64_t>(instant);
}

}  // namespace platform
