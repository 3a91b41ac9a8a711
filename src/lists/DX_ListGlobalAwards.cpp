#include "lists/DX_ListGlobalAwards.h"

#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 464, 16};
constexpr float kTextX = 2, kTextWidth = 460;
constexpr float kSize = 12;

}  // namespace

DX_ListGlobalAwards::DX_ListGlobalAwards()
    : DX_ListRow(kBounds, TINT, TINT),
      text_(kTextWidth, kBounds.height, "",
            DX_Panel::textFormat(kSize, platform::HorizontalAlign::Left, panel_layout::kWhite,
                                 panel_layout::kListFont)) {
    place(text_, kTextX, 0);
}

void DX_ListGlobalAwards::updateData(const DX_ListRecord& record) {
    const DX_GlobalAwardItem* item = record.as<DX_GlobalAwardItem>();
    if (item == nullptr || record == _model) {
        return;
    }
    _model = record;
    refreshBackground();
    // The model's list may have been replaced by a shorter one since the item was made.
    const bool present = item->lines != nullptr && item->index < item->lines->size();
    text_.setText(present ? (*item->lines)[item->index].description : std::string{});
}
