#pragma once

#include <string>
#include <vector>

#include "elements/DX_AwardDetailPane.h"
#include "elements/DX_Panel.h"
#include "elements/DX_SliderList.h"
#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "platform/display/Quad.h"

namespace platform {
class Event;
}

/// What the table history and the player's award history share: a list of hands in the
/// right-hand column and the detail pane of the selected hand. Tapping a row shows its hand;
/// tapping the selected row again blanks the pane.
class DX_HandHistoryView : public DX_Panel {
public:
    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    const DX_SliderList& list() const { return _slider; }
    DX_SliderList& list() { return _slider; }
    const DX_AwardDetailPane& pane() const { return pane_; }

protected:
    /// `rows`: the list's pool; `scroller`: a thumb along the list's right edge; `kickers`:
    /// whether the pane darkens a hand's kicker cards.
    DX_HandHistoryView(platform::Point hidden, platform::Point shown, const std::string& title,
                       std::size_t rows, bool scroller, bool kickers);

    /// Makes the hands the list's source, from its top, with nothing selected.
    void showHands(const std::vector<DX_UserAwardHistoryDetails>& hands);
    void blankPane() { pane_.blank(); }

private:
    void selectedItemChangeHandler(platform::Event& event);
    void deselectItemHandler(platform::Event& event);

    platform::Quad column_;
    DX_SliderList _slider;
    DX_AwardDetailPane pane_;
    bool kickers_;
};
