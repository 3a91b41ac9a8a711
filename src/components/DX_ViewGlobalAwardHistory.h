#pragma once

#include "elements/DX_Panel.h"
#include "elements/DX_SliderList.h"

/// The game server's global winning history: one line per big hand, as the server words it.
/// Lines that arrive while the view is shown appear at its next show.
class DX_ViewGlobalAwardHistory : public DX_Panel {
public:
    DX_ViewGlobalAwardHistory(platform::Point hidden, platform::Point shown);
    ~DX_ViewGlobalAwardHistory() override;

    void addListeners() override { _slider.addListeners(); }
    void removeListeners() override { _slider.removeListeners(); }

    const DX_SliderList& list() const { return _slider; }
    DX_SliderList& list() { return _slider; }

protected:
    void onShowStartHandler() override;

private:
    DX_SliderList _slider;
};
