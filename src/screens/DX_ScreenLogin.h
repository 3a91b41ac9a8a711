#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The login screen, "screen_login": the login form. It gives its view no frame step.
class DX_ScreenLogin : public DX_SingleViewScreen {
public:
    DX_ScreenLogin();

    void update(std::uint32_t elapsed) override;
};
