#pragma once

#include "components/DX_InfoPanel.h"

/// The player's promotion points, as they stood when the panel was shown.
class DX_ViewPromo : public DX_InfoPanel {
public:
    DX_ViewPromo(platform::Point hidden, platform::Point shown);

protected:
    void onShowStartHandler() override;
};
