#pragma once

#include "components/DX_HandHistoryView.h"
#include "elements/DX_Button.h"

/// The recent big hands of the catalogue table chosen for it, its first hand shown as the
/// view opens, with the hand's kicker cards darkened. "Kembali" leads back to the catalogue.
class DX_ViewTableHistory : public DX_HandHistoryView {
public:
    DX_ViewTableHistory(platform::Point hidden, platform::Point shown);
    ~DX_ViewTableHistory() override;

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    DX_Button& backButton() { return _buttonBack; }

protected:
    void onShowStartHandler() override;
    void onHideCompleteHandler() override;

private:
    void buttonBackHandler(platform::Event& event);

    DX_Button _buttonBack;
};
