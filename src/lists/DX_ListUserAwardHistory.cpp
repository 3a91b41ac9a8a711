#include "lists/DX_ListUserAwardHistory.h"

#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 172, 16};
constexpr const char* kTexture = "IMG_WinningHistory";
constexpr float kSize = 8;
constexpr float kNameX = 2, kNameWidth = 146;
constexpr float kValueX = 148, kValueWidth = 24;
constexpr std::uint32_t kInk = 0x000000;

platform::TextFormat rowFormat() {
    return DX_Panel::textFormat(kSize, platform::HorizontalAlign::Left, kInk, panel_layout::kListFont);
}

}  // namespace

DX_ListUserAwardHistory::DX_ListUserAwardHistory(std::uint32_t defaultColor, std::uint32_t selectedColor)
    : DX_ListRow(kBounds, defaultColor, selectedColor, kTexture),
      name_(kNameWidth, kBounds.height, "", rowFormat()),
      value_(kValueWidth, kBounds.height, "", rowFormat()) {
    place(name_, kNameX, 0);
    place(value_, kValueX, 0);
}

void DX_ListUserAwardHistory::updateData(const DX_ListRecord& record) {
    const DX_HistoryItem* item = record.as<DX_HistoryItem>();
    if (item == nullptr || record == _model) {
        return;
    }
    _model = record;
    refreshBackground();
    name_.setText(std::string(item->detail.winningString()));
    value_.setText(std::to_string(item->detail.sumOfBet));
}

const DX_UserAwardHistoryDetails* DX_ListUserAwardHistory::details() const {
    const DX_HistoryItem* item = _model.as<DX_HistoryItem>();
    return item != nullptr ? &item->detail : nullptr;
}
