#include "lists/DX_ListExtraBonus.h"

#include "components/DX_PanelRules.h"
#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 460, 14};
constexpr std::uint32_t kTint = 0xFFFFFF;
constexpr float kBackgroundAlpha = 0.2f;
constexpr float kSize = 8;
// The hand's name takes the first cell; the seven amounts start every 43 points and each may
// run 11 points into the next cell's start, as far as an amount of nine characters needs.
constexpr float kLabelX = 2, kLabelWidth = 89;
constexpr float kAmountX = 93, kAmountStep = 43, kAmountWidth = 54;

platform::TextFormat cellFormat() {
    return DX_Panel::textFormat(kSize, platform::HorizontalAlign::Left, panel_layout::kWhite,
                                panel_layout::kListFont);
}

}  // namespace

float DX_ListExtraBonus::cellX(std::size_t k) {
    return k == 0 ? kLabelX : kAmountX + kAmountStep * static_cast<float>(k - 1);
}

float DX_ListExtraBonus::cellWidth(std::size_t k) {
    return k == 0 ? kLabelWidth : kAmountWidth;
}

float DX_ListExtraBonus::headingX(std::size_t k) {
    return kAmountX + kAmountStep * (static_cast<float>(k) - 1);
}

DX_ListExtraBonus::DX_ListExtraBonus()
    : DX_ListRow(kBounds, kTint, kTint, {}, kBackgroundAlpha),
      cells_{{{cellWidth(0), kBounds.height, "", cellFormat()},
              {cellWidth(1), kBounds.height, "", cellFormat()},
              {cellWidth(2), kBounds.height, "", cellFormat()},
              {cellWidth(3), kBounds.height, "", cellFormat()},
              {cellWidth(4), kBounds.height, "", cellFormat()},
              {cellWidth(5), kBounds.height, "", cellFormat()},
              {cellWidth(6), kBounds.height, "", cellFormat()},
              {cellWidth(7), kBounds.height, "", cellFormat()}}} {
    for (std::size_t k = 0; k < CELLS; ++k) {
        // A text longer than its cell shrinks instead of running on across the next ones.
        cells_[k].setShrinkToFit(true);
        place(cells_[k], cellX(k), 0);
    }
}

void DX_ListExtraBonus::updateData(const DX_ListRecord& record) {
    const DX_ExtraBonusItem* item = record.as<DX_ExtraBonusItem>();
    if (item == nullptr || record == _model) {
        return;
    }
    _model = record;
    refreshBackground();
    const auto texts = extraBonusCells(item->texts, CELLS);
    for (std::size_t k = 0; k < CELLS; ++k) {
        cells_[k].setText(texts[k]);
    }
}
