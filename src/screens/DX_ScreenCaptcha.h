#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The captcha screen, "screen_captcha", of the desktop build, where the player answers a
/// captcha that the server asks for at login.
class DX_ScreenCaptcha : public DX_SingleViewScreen {
public:
    DX_ScreenCaptcha();
};
