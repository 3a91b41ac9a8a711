/*
 * Lists the user model's award hands, read afresh at each opening, in the shared hand-history view
 * with six rows.
 */
#include "components/DX_ViewUserAwardHistory.h"

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "tools/DX_Messages.h"

namespace {
constexpr std::size_t kRows = 6;
}

DX_ViewUserAwardHistory::DX_ViewUserAwardHistory(platform::Point hidden, platform::Point shown)
    : DX_HandHistoryView(hidden, shown, DX_Messages::TITLE_USER_AWARD_HISTORY, kRows, true, false) {
    DX_HandHistoryView::applyTheme();
}

DX_ViewUserAwardHistory::~DX_ViewUserAwardHistory() {
    // Inside a destructor no further derived override can run, so the base version is named
    // outright.
    DX_HandHistoryView::removeListeners();
}

void DX_ViewUserAwardHistory::onShowStartHandler() {
    DX_HandHistoryView::onShowStartHandler();
    showHands(RG_Root::MVC->modelUser.awardsHistory());
    blankPane();
}
