#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The announcement screen, "screen_announcement", which a login opens.
class DX_ScreenAnnouncement : public DX_SingleViewScreen {
public:
    DX_ScreenAnnouncement();
};
