#pragma once

#include <memory>
#include <string>

#include "engine/base/RG_Component.h"
#include "engine/base/RG_Screen.h"

/// A screen that holds one view: the login, announcement, nickname, update and
/// choose-table screens. It sets its menu background as its show starts and attaches the
/// view when its show completes.
class DX_SingleViewScreen : public RG_Screen {
public:
    /// Seconds of the hide and the show of the standard transition; the views' own
    /// timelines set the pace that is seen.
    static constexpr double TRANSITION_SECONDS = 1;

    /// `view` may be null (a view that this build lacks): the screen then shows nothing.
    DX_SingleViewScreen(std::unique_ptr<RG_Component> view, std::string background, bool animate);
    ~DX_SingleViewScreen() override;

    RG_Component* view() const { return view_.get(); }
    void applyTheme() override;

protected:
    void onShowStartHandler() override;
    void onShowCompleteHandler() override;

private:
    std::unique_ptr<RG_Component> view_;
    std::string background_;
};
