#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The update screen, "screen_update", which the version gate opens for an outdated client.
class DX_ScreenUpdate : public DX_SingleViewScreen {
public:
    DX_ScreenUpdate();
};
