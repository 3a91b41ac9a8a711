#include "lists/DX_ListUserStatistic.h"

#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 468, 14};
constexpr float kSize = 12;
constexpr std::uint32_t kInk = 0x000000;

platform::TextFormat columnFormat() {
    return DX_Panel::textFormat(kSize, platform::HorizontalAlign::Center, kInk, panel_layout::kListFont);
}

}  // namespace

DX_ListUserStatistic::DX_ListUserStatistic()
    : DX_ListRow(kBounds, TINT, TINT),
      _name(COLUMN_WIDTH, kBounds.height, "", columnFormat()),
      _value(COLUMN_WIDTH, kBounds.height, "", columnFormat()) {
    place(_name, NAME_X, 0);
    place(_value, VALUE_X, 0);
}

void DX_ListUserStatistic::updateData(const DX_ListRecord& record) {
    const DX_StatisticItem* item = record.as<DX_StatisticItem>();
    if (item == nullptr || record == _model) {
        return;
    }
    _model = record;
    refreshBackground();
    _name.setText(item->row.tableType);
    _value.setText(item->row.round);
}
