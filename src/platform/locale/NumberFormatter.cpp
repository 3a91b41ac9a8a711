/*
 * Writes integers with a group separator chosen by the caller, through an ICU decimal format built
 * once in the constructor. The locale supplies the other symbols, such as the digits and the minus
 * sign.
 */
#include "platform/locale/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <stdexcept>

namespace platform {

struct NumberFormatter::Compiled {
    std::unique_ptr<icu::DecimalFormat> format;
};

NumberFormatter::NumberFormatter(std::string_view locale, std::string_view groupSeparator)
    : compiled_(std::make_unique<Compiled>()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale where = icu::Locale::forLanguageTag(icu::StringPiece(locale.data(), locale.size()), status);
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(where, status);
    // One check covers both calls above, since ICU functions do nothing when handed a status that
    // already failed.
    if (U_FAILURE(status) || where.isBogus()) {
        throw std::invalid_argument("Unknown locale for number formatting");
    }
    icu::UnicodeString separator =
        icu::UnicodeString::fromUTF8(icu::StringPiece(groupSeparator.data(), groupSeparator.size()));
    symbols->setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, separator);
    // The pattern groups by threes and shows at least one digit: with "." as separator 1234567
    // becomes 1.234.567, and 0 stays 0. The format adopts the symbols, so they are released to it.
    compiled_->format = std::make_unique<icu::DecimalFormat>(u"#,##0", symbols.release(), status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument("Unusable number format");
    }
}

NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(NumberFormatter&&) noexcept = default;
NumberFormatter& NumberFormatter::operator=(NumberFormatter&&) noexcept = default;

std::string NumberFormatter::format(std::int64_t value) const {
    icu::UnicodeString text;
    compiled_->format->format(static_cast<int64_t>(value), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace platform
