/*
 * Gives the update view the guest model and controller, so RG_Root::MVC must be set before this
 * screen is constructed.
 */
#include "screens/DX_ScreenUpdate.h"

#include "components/DX_ViewUpdate.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"

DX_ScreenUpdate::DX_ScreenUpdate()
    : DX_SingleViewScreen(
          std::make_unique<DX_ViewUpdate>(RG_Root::MVC->modelGuest, RG_Root::MVC->controllerGuest),
          DX_CoreMobile::BACKGROUND_ALT1, true) {}
