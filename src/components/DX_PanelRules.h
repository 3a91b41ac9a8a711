#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Promotion points as the promotion panel shows them: rounded to two places, halves up,
/// in the shortest form ("12", "12.5", "7.13"); "-" for points that are not a number.
std::string promoPointsText(double points);

/// The texts a row of the extra-bonus table puts in its cells: the row's texts up to the
/// cell count, then blanks.
std::vector<std::string> extraBonusCells(const std::vector<std::string>& row, std::size_t cells);
