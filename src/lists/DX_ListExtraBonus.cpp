#include "lists/DX_ListExtraBonus.h"

#include "components/DX_PanelRules.h"
#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 464, 14};
constexpr std::uint32_t kTint = 0xFFFFFF;
constexpr float kBackgroundAlpha = 0.2f;
constexpr float kSize = 8;
// The hand's name takes the widest cell ("STRAIGHT FLUSH MURNI SERI 7"); seven amounts of up
// to nine characters ("Rp 12.5Rb") share the rest without touching.
constexpr float kLabelX = 2, kLabelWidth = 128;
constexpr float kAmountX = 132, kAmountStep = 47, kAmountWidth = 45;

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
        // A text longer than its cell shrinks instead of running into the next one.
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
