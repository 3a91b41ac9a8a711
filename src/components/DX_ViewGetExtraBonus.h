#pragma once

#include <array>

#include "elements/DX_Panel.h"
#include "elements/DX_SliderList.h"
#include "lists/DX_ListExtraBonus.h"
#include "platform/text/TextField.h"

/// The extra-bonus table as the server sends it: a note, a line of eight column headings
/// and the rows below them. It is drawn at each show from the stored table.
class DX_ViewGetExtraBonus : public DX_Panel {
public:
    DX_ViewGetExtraBonus(platform::Point hidden, platform::Point shown);
    ~DX_ViewGetExtraBonus() override;

    void addListeners() override { _slider.addListeners(); }
    void removeListeners() override { _slider.removeListeners(); }

    const DX_SliderList& list() const { return _slider; }
    DX_SliderList& list() { return _slider; }
    const platform::TextField& heading(std::size_t k) const { return _columns.at(k); }
    const platform::TextField& note() const { return _colLabel; }

protected:
    void onShowStartHandler() override;

private:
    void updateFromModel();

    platform::Quad _headBand;  ///< Keeps the note and the headings readable on a busy background.
    platform::TextField _colLabel;
    std::array<platform::TextField, DX_ListExtraBonus::CELLS> _columns;
    DX_SliderList _slider;
};
