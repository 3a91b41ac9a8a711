#include "tools/DX_Converter.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 35> WINNING_NAMES{
    "NONE",
    "HIGH CARD",
    "PAIR OF A",
    "2 PAIRS",
    "3 OF A KIND",
    "STRAIGHT",
    "FLUSH",
    "FULLHOUSE 2",
    "FULLHOUSE 3",
    "FULLHOUSE 4",
    "FULLHOUSE 5",
    "FULLHOUSE 6",
    "FULLHOUSE 7",
    "FULLHOUSE 8",
    "FULLHOUSE 9",
    "FULLHOUSE 10",
    "FULLHOUSE J",
    "FULLHOUSE Q",
    "FULLHOUSE K",
    "FULLHOUSE A",
    "4 OF A KIND",
    "4 OF A KIND MURNI",
    "4 OF A KIND MINYAK",
    "STRAIGHT FLUSH",
    "STRAIGHT FLUSH MURNI",
    "STRAIGHT FLUSH 7",
    "STRAIGHT FLUSH 7 MURNI",
    "5 OF A KIND",
    "5 OF A KIND MURNI",
    "5 OF A KIND MINYAK",
    "6 OF A KIND",
    "ROYAL FLUSH",
    "ROYAL FLUSH MURNI",
    "ROYAL FLUSH 7",
    "ROYAL FLUSH 7 MURNI",
};

}  // namespace

std::string_view DX_Converter::convertWinningIndexToName(std::int32_t code) {
    if (code < 0 || code >= static_cast<std::int32_t>(WINNING_NAMES.size())) {
        code = 0;
    }
    return WINNING_NAMES[static_cast<std::size_t>(code)];
}
