/*
 * Puts the login form, given the stage centre for both its points, on the guest model and
 * controller; RG_Root::MVC must be set beforehand.
 */
#include "screens/DX_ScreenLogin.h"

#include "components/DX_ViewLogin.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"

DX_ScreenLogin::DX_ScreenLogin()
    : DX_SingleViewScreen(
          std::make_unique<DX_ViewLogin>(DX_ViewLogin::stageCentre(), DX_ViewLogin::stageCentre(),
                                         RG_Root::MVC->modelGuest, RG_Root::MVC->controllerGuest),
          DX_CoreMobile::BACKGROUND_ALT1, true) {}

// Does not call the base class, so whatever its update does is left out here.
void DX_ScreenLogin::update(std::uint32_t) {}
