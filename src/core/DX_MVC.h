#pragma once

#include "mvc/controllers/DX_ControllerAnnouncement.h"
#include "mvc/controllers/DX_ControllerGame.h"
#include "mvc/controllers/DX_ControllerGameSetting.h"
#include "mvc/controllers/DX_ControllerGuest.h"
#include "mvc/controllers/DX_ControllerInfo.h"
#include "mvc/controllers/DX_ControllerMainComponent.h"
#include "mvc/controllers/DX_ControllerUser.h"
#include "mvc/models/DX_ModelAnnouncement.h"
#include "mvc/models/DX_ModelGame.h"
#include "mvc/models/DX_ModelGameSetting.h"
#include "mvc/models/DX_ModelGuest.h"
#include "mvc/models/DX_ModelInfo.h"
#include "mvc/models/DX_ModelMainComponent.h"
#include "mvc/models/DX_ModelUser.h"

/// The one home of the client state: seven models, and one controller for each through which
/// every change goes. All fourteen live as long as the hub, so references to them stay good.
class DX_MVC {
public:
    DX_MVC() = default;
    DX_MVC(const DX_MVC&) = delete;
    DX_MVC& operator=(const DX_MVC&) = delete;

    // Members are built in the order written: the models, then the controllers.
    DX_ModelGuest modelGuest;
    DX_ModelAnnouncement modelAnnouncement;
    DX_ModelUser modelUser;
    DX_ModelGameSetting modelGameSetting;
    DX_ModelMainComponent modelComponent;
    DX_ModelInfo modelInfo;
    DX_ModelGame modelGame;

    DX_ControllerGuest controllerGuest{modelGuest};
    DX_ControllerAnnouncement controllerAnnouncement{modelAnnouncement};
    DX_ControllerUser controllerUser{modelUser};
    DX_ControllerMainComponent controllerComponent{modelComponent};
    DX_ControllerGameSetting controllerGameSetting{modelGameSetting};
    DX_ControllerInfo controllerInfo{modelInfo};
    DX_ControllerGame controllerGame{modelGame};

    /// Brings the account and the game back to their logged-out values, each announced;
    /// the table's identity, the guest, settings, main-area and lobby state stay.
    void reset();
};
