#include "components/DX_HandHistoryView.h"

#include <memory>

#include "elements/DX_PanelLayout.h"
#include "lists/DX_ListUserAwardHistory.h"

namespace {

namespace layout = panel_layout;

/// The right-hand column: a darker band holding the list, with the pane's values below it.
/// Five rows of 16 points with their gaps of 2 fill 88 points of the window; the top of a
/// sixth row shows below them and tells that more follow.
constexpr int kRowGap = 2;
constexpr float kColumnPadding = 4;
constexpr float kListWidth = 172;
constexpr float kListHeight = 94;
/// The column stops short of the table's gold trim, which runs 9 points inside the stage's
/// right and lower edges, that is at x 471 and y 231 of the view.
constexpr float kColumnRight = 470;
constexpr float kColumnBottom = 228;
constexpr platform::Rect kList{kColumnRight - kColumnPadding - kListWidth, layout::kBodyY + 2, kListWidth,
                               kListHeight};
constexpr platform::Rect kColumn{kList.x - kColumnPadding, layout::kBodyY - 2,
                                 kList.width + 2 * kColumnPadding, kColumnBottom - (layout::kBodyY - 2)};
constexpr platform::Point kDetails{kList.x + 2, kList.y + kList.height + 6};
constexpr float kThumbWidth = 4;

std::vector<std::unique_ptr<DX_List>> historyRows(std::size_t count) {
    std::vector<std::unique_ptr<DX_List>> rows;
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(std::make_unique<DX_ListUserAwardHistory>());
    }
    return rows;
}

}  // namespace

DX_HandHistoryView::DX_HandHistoryView(platform::Point hidden, platform::Point shown,
                                       const std::string& title, std::size_t rows, bool scroller,
                                       bool kickers)
    : DX_Panel(hidden, shown, title),
      column_(kColumn.width, kColumn.height),
      _slider({0, 0, kList.width, kList.height}, historyRows(rows), kRowGap),
      pane_(kDetails),
      kickers_(kickers) {
    placeBand(column_, kColumn);
    _slider.setPosition(kList.x, kList.y);
    _slider.setSelectable(true);
    if (scroller) {
        _slider.showScroller({kList.width - kThumbWidth, 0, kThumbWidth, kList.height});
    }
    addChild(column_);
    addChild(_slider);
    addChild(pane_);
    pane_.blank();
}

void DX_HandHistoryView::showHands(const std::vector<DX_UserAwardHistoryDetails>& hands) {
    std::vector<DX_ListRecord> items;
    items.reserve(hands.size());
    for (const DX_UserAwardHistoryDetails& hand : hands) {
        items.emplace_back(std::make_shared<DX_HistoryItem>(DX_HistoryItem{hand, false}));
    }
    _slider.setSelectedSource({});
    _slider.setSource(std::move(items));
    _slider.reset();
}

void DX_HandHistoryView::selectedItemChangeHandler(platform::Event& event) {
    const auto* record = std::any_cast<DX_ListRecord>(&event.data());
    const DX_HistoryItem* item = record != nullptr ? record->as<DX_HistoryItem>() : nullptr;
    if (item != nullptr) {
        pane_.fill(item->detail, kickers_);
    }
}

void DX_HandHistoryView::deselectItemHandler(platform::Event& /*event*/) {
    pane_.blank();
}

void DX_HandHistoryView::addListeners() {
    _slider.addListeners();
    _slider.addEventListener(DX_SliderList::SELECTED_ITEM_CHANGE, this,
                             &DX_HandHistoryView::selectedItemChangeHandler);
    _slider.addEventListener(DX_SliderList::DESELECTED_SAME_ITEM, this,
                             &DX_HandHistoryView::deselectItemHandler);
}

void DX_HandHistoryView::removeListeners() {
    _slider.removeListeners();
    _slider.removeEventListener(DX_SliderList::SELECTED_ITEM_CHANGE, this,
                                &DX_HandHistoryView::selectedItemChangeHandler);
    _slider.removeEventListener(DX_SliderList::DESELECTED_SAME_ITEM, this,
                                &DX_HandHistoryView::deselectItemHandler);
}

void DX_HandHistoryView::applyTheme() {
    DX_Panel::applyTheme();
    pane_.applyTheme();
    _slider.applyTheme();
}
