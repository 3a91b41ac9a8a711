#include "components/DX_ViewGlobalAwardHistory.h"

#include <memory>

#include "core/DX_MVC.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "lists/DX_ListGlobalAwards.h"
#include "tools/DX_Messages.h"

namespace {

constexpr std::size_t kRows = 12;
constexpr int kRowGap = 2;
/// The window is narrower than its rows, so that a long line is cut off at its right edge,
/// and stands centred under the title.
constexpr float kListWidth = 380;
constexpr float kListHeight = 188;
constexpr platform::Rect kList{(panel_layout::kWidth - kListWidth) / 2, panel_layout::kBodyY + 4, kListWidth,
                               kListHeight};

std::vector<std::unique_ptr<DX_List>> lineRows() {
    std::vector<std::unique_ptr<DX_List>> rows;
    for (std::size_t i = 0; i < kRows; ++i) {
        rows.push_back(std::make_unique<DX_ListGlobalAwards>());
    }
    return rows;
}

}  // namespace

DX_ViewGlobalAwardHistory::DX_ViewGlobalAwardHistory(platform::Point hidden, platform::Point shown)
    : DX_Panel(hidden, shown, DX_Messages::TITLE_GLOBAL_AWARD_HISTORY),
      _slider({0, 0, kList.width, kList.height}, lineRows(), kRowGap) {
    _slider.setPosition(kList.x, kList.y);
    addChild(_slider);
    DX_Panel::applyTheme();
}

DX_ViewGlobalAwardHistory::~DX_ViewGlobalAwardHistory() {
    _slider.removeListeners();
}

void DX_ViewGlobalAwardHistory::onShowStartHandler() {
    DX_Panel::onShowStartHandler();
    // The items point into the model's own list rather than copying its lines.
    const auto& lines = RG_Root::MVC->modelInfo.globalWinningHistory();
    std::vector<DX_ListRecord> items;
    items.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        items.emplace_back(std::make_shared<DX_GlobalAwardItem>(DX_GlobalAwardItem{&lines, i, false}));
    }
    _slider.setSource(std::move(items));
    _slider.reset();
}
