#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Writes whole numbers with their digits grouped in threes from the right, as the
/// locale does but with the group separator given ("." gives 1.234.567), and no
/// decimal part.
class NumberFormatter {
public:
    /// `locale` is a language tag such as "EN-us". Throws std::invalid_argument when the
    /// locale has no number format.
    NumberFormatter(std::string_view locale, std::string_view groupSeparator);
    ~NumberFormatter();
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;

    std::string format(std::int64_t value) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace platform
