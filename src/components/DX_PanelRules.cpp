/*
 * Turns promotion points and extra-bonus rows into display texts, without keeping state.
 */
#include "components/DX_PanelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string promoPointsText(double points) {
    if (!std::isfinite(points)) {
        return "-";
    }
    // 7.125 becomes floor(713) / 100 = 7.13, while -7.125 becomes -7.12.
    const double rounded = std::floor(points * 100 + 0.5) / 100;
    // Rounding can leave -0, which would read "-0".
    return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

std::vector<std::string> extraBonusCells(const std::vector<std::string>& row, std::size_t cells) {
    std::vector<std::string> texts(cells);
    // The smaller count bounds both ranges; cells beyond a short row stay empty.
    std::copy_n(row.begin(), std::min(cells, row.size()), texts.begin());
    return texts;
}
