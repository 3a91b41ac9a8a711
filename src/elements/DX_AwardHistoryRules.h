#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Cards of a history hand, shown in one staggered row.
inline constexpr std::size_t kHandCards = 7;

/// The record card (counted from 1) that each display position shows, left to right: the
/// two lowered positions 2 and 4 show the sixth and seventh cards.
inline constexpr std::array<int, kHandCards> kRecordCardAtPosition{1, 6, 2, 7, 3, 4, 5};

/// The display positions (0 to 6) that the decimal digits of `handKickers` mark as kickers;
/// digits outside 1 to 7 mark nothing.
std::array<bool, kHandCards> kickerPositions(std::int32_t handKickers);

/// The time of a history record as the views show it: "yyyy-MM-dd HH:mm:ss WIB", read from
/// the first nineteen characters of `date2` without any time-zone change. A field beyond its
/// range carries into the next unit, as calendar arithmetic does. Empty when the text does
/// not begin with a date.
std::string historyTimeText(std::string_view date2);
