/*
 * Runs the captcha view on the guest model and controller, so RG_Root::MVC must be set before
 * construction.
 */
#include "screens/DX_ScreenCaptcha.h"

#include "components/DX_ViewCaptcha.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"

DX_ScreenCaptcha::DX_ScreenCaptcha()
    : DX_SingleViewScreen(
          std::make_unique<DX_ViewCaptcha>(RG_Root::MVC->modelGuest, RG_Root::MVC->controllerGuest),
          DX_CoreMobile::BACKGROUND_ALT1, true) {}
