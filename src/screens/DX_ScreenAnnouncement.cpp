/*
 * Builds the announcement view on the model and controller held by RG_Root::MVC, which must
 * therefore be set before this screen is constructed.
 */
#include "screens/DX_ScreenAnnouncement.h"

#include "components/DX_ViewAnnouncement.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"

DX_ScreenAnnouncement::DX_ScreenAnnouncement()
    : DX_SingleViewScreen(std::make_unique<DX_ViewAnnouncement>(RG_Root::MVC->modelAnnouncement,
                                                                RG_Root::MVC->controllerAnnouncement),
                          DX_CoreMobile::BACKGROUND_ALT2, false) {}
