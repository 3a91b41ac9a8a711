#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The nickname screen, "screen_nickname", for an account without a nickname.
class DX_ScreenNicknameSetup : public DX_SingleViewScreen {
public:
    DX_ScreenNicknameSetup();
};
