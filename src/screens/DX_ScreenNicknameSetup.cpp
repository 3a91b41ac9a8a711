/*
 * Shows the nickname form as a screen of its own, passing it no model or controller.
 */
#include "screens/DX_ScreenNicknameSetup.h"

#include "components/DX_ViewNicknameSetup.h"
#include "core/DX_CoreMobile.h"

DX_ScreenNicknameSetup::DX_ScreenNicknameSetup()
    : DX_SingleViewScreen(std::make_unique<DX_ViewNicknameSetup>(), DX_CoreMobile::BACKGROUND_ALT1, false) {}
