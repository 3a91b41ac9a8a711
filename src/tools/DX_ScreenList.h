#pragma once

/// The aliases under which screens are known to the screen manager. Only six have a screen;
/// a change to one of the others ends as a change to an unregistered alias does.
struct DX_ScreenList {
    static constexpr const char* SCREEN_LOGIN = "screen_login";
    static constexpr const char* SCREEN_CAPTCHA = "screen_captcha";
    static constexpr const char* SCREEN_REGISTER = "screen_register";
    static constexpr const char* SCREEN_ANNOUNCEMENT = "screen_announcement";
    static constexpr const char* SCREEN_MAIN = "screen_main";
    static constexpr const char* SCREEN_NICKNAME = "screen_nickname";
    static constexpr const char* SCREEN_UPDATE = "screen_update";
    static constexpr const char* SCREEN_FORGOT_PASSWORD = "screen_forgot_password";
    static constexpr const char* SCREEN_CHOSE_TABLE = "screen_chose_table";
};
