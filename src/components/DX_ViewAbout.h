#pragma once

#include "components/DX_InfoPanel.h"

/// Whom the player is logged in as, and the credit, as they stood when the panel was shown.
class DX_ViewAbout : public DX_InfoPanel {
public:
    DX_ViewAbout(platform::Point hidden, platform::Point shown);

protected:
    void onShowStartHandler() override;
};
