#pragma once

#include <array>

#include "elements/DX_Panel.h"
#include "elements/DX_SliderList.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// The player's daily statistics: id, day and period, then the server's two-column table,
/// its first row as the header line. Filled at each show; it has no buttons.
class DX_ViewPlayerStatistic : public DX_Panel {
public:
    DX_ViewPlayerStatistic(platform::Point hidden, platform::Point shown);
    ~DX_ViewPlayerStatistic() override;

    void updateFromModel();
    void applyTheme() override;
    void addListeners() override { _list.addListeners(); }
    void removeListeners() override { _list.removeListeners(); }

    /// Id, today and period, in that order.
    const platform::TextField& value(std::size_t i) const { return lines_.at(i).value; }
    const platform::TextField& headerName() const { return headerName_; }
    const platform::TextField& headerValue() const { return headerValue_; }
    const DX_SliderList& list() const { return _list; }
    DX_SliderList& list() { return _list; }

protected:
    void onShowStartHandler() override;

private:
    struct Line {
        platform::TextField caption;
        platform::TextField value;
    };

    platform::Quad band_;  ///< Behind the three lines, as behind the rows of the small panels.
    std::array<Line, 3> lines_;
    platform::TextField headerName_;
    platform::TextField headerValue_;
    DX_SliderList _list;
};
