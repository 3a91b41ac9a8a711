/*
 * Shows the hands of the table held as the info model's selected detail, which must therefore be
 * set before this view opens. Each show filters out the empty rows, fills the list and selects the
 * first hand, while the back button asks the component controller for the table list.
 */
#include "components/DX_ViewTableHistory.h"

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "platform/display/Input.h"
#include "tools/DX_Messages.h"

namespace {

// The button is centred on the title's line: half of the height left over goes above it.
constexpr std::size_t kRows = 7;
constexpr platform::Point kBack{
    8, panel_layout::kTitleY + (panel_layout::kTitleHeight - panel_layout::kSmallButtonHeight) / 2};

}  // namespace

DX_ViewTableHistory::DX_ViewTableHistory(platform::Point hidden, platform::Point shown)
    : DX_HandHistoryView(hidden, shown, DX_Messages::TITLE_TABLE_HISTORY, kRows, false, true),
      _buttonBack("Small", DX_Messages::BUTTON_BACK) {
    _buttonBack.setPosition(kBack.x, kBack.y);
    addChild(_buttonBack);
    DX_ViewTableHistory::applyTheme();
}

DX_ViewTableHistory::~DX_ViewTableHistory() {
    DX_ViewTableHistory::removeListeners();
}

void DX_ViewTableHistory::onShowStartHandler() {
    DX_HandHistoryView::onShowStartHandler();
    std::vector<DX_UserAwardHistoryDetails> hands;
    // A missing table or one without details leaves the vector empty, so the list is still
    // replaced and no hands of an earlier table remain.
    if (const auto& table = RG_Root::MVC->modelInfo.selectedTableDetail(); table && table->details) {
        for (const DX_UserAwardHistoryDetails& hand : *table->details) {
            if (hand.winningTag != DX_UserAwardHistoryDetails::EMPTY_ROW) {
                hands.push_back(hand);
            }
        }
    }
    // The pane is blanked before the selection below; done afterwards, it would wipe the first
    // hand. With no hands it simply stays blank.
    showHands(hands);
    blankPane();
    // The listeners are attached before the show starts, so the first hand fills the pane.
    if (!list().source().empty()) {
        list().setSelectedSource(list().source().front());
    }
}

void DX_ViewTableHistory::onHideCompleteHandler() {
    list().reset();
    DX_HandHistoryView::onHideCompleteHandler();
}

void DX_ViewTableHistory::buttonBackHandler(platform::Event& /*event*/) {
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_TABLE_LIST);
}

void DX_ViewTableHistory::addListeners() {
    DX_HandHistoryView::addListeners();
    _buttonBack.addEventListener(platform::DisplayEvent::Triggered, this,
                                 &DX_ViewTableHistory::buttonBackHandler);
}

// Mirrors addListeners pair by pair; the destructor runs it too, so no handler is left bound to a
// destroyed view.
void DX_ViewTableHistory::removeListeners() {
    DX_HandHistoryView::removeListeners();
    _buttonBack.removeEventListener(platform::DisplayEvent::Triggered, this,
                                    &DX_ViewTableHistory::buttonBackHandler);
}

void DX_ViewTableHistory::applyTheme() {
    DX_HandHistoryView::applyTheme();
    _buttonBack.applyTheme();
}
