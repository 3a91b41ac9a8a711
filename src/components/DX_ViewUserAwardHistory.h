#pragma once

#include "components/DX_HandHistoryView.h"

/// The player's own winning hands. Nothing is selected as the view opens; a tap on a hand
/// shows it. Kicker cards are not marked here.
class DX_ViewUserAwardHistory : public DX_HandHistoryView {
public:
    DX_ViewUserAwardHistory(platform::Point hidden, platform::Point shown);
    ~DX_ViewUserAwardHistory() override;

protected:
    void onShowStartHandler() override;
};
