/*
 * Decides where the player goes after the announcement, from the nickname, the login type and the
 * number of open tables. A missing nickname comes before everything else. In the other cases the
 * component is changed first and the screen last. Neither handler reads its event, so both can be
 * called directly.
 */
#include "mvc/controllers/DX_ControllerAnnouncement.h"

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "tools/DX_ScreenList.h"

void DX_ControllerAnnouncement::loginTypeChecker(platform::Event*) {
    DX_MVC& mvc = *RG_Root::MVC;
    if (mvc.modelUser.userNickname().empty()) {
        RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_NICKNAME);
        return;
    }
    const auto& tables = mvc.modelGame.tableArray();
    // A table list that was never set counts as zero open tables, the same as an empty list.
    const std::size_t openTables = tables ? tables->size() : 0;
    switch (mvc.modelUser.loginType()) {
        case DX_ModelUser::LOGIN_TO_LOBBY:
            mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_LOBBY);
            break;
        case DX_ModelUser::LOGIN_RESUMES_TABLES:
            if (openTables > 1) {
                mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_CHOOSE_TABLE);
                RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_CHOSE_TABLE);
                // Returns early, because the screen change after the switch would replace the
                // table choice with the main screen.
                return;
            }
            if (openTables == 1) {
                // The single table sits in slot 0. Its record is loaded before the change of
                // component, so the in-game component starts with the model filled.
                mvc.controllerGame.setTable(0);
                mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_IN_GAME);
            } else {
                // The server promised tables to resume but sent none: the lobby is the one
                // place from which the player can go on.
                mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_LOBBY);
            }
            break;
        // Any other login type leaves the component as it is and still goes on to the main screen.
        default:
            break;
    }
    RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_MAIN);
}

void DX_ControllerAnnouncement::okHandler(platform::Event*) {
    DX_MVC& mvc = *RG_Root::MVC;
    if (mvc.modelUser.userNickname().empty()) {
        RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_NICKNAME);
        return;
    }
    if (mvc.modelUser.loginType() == DX_ModelUser::LOGIN_TO_LOBBY) {
        mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_LOBBY);
    } else if (mvc.modelUser.loginType() == DX_ModelUser::LOGIN_RESUMES_TABLES) {
        mvc.controllerComponent.changeComponent(DX_MenubarMenu::NAME_IN_GAME);
    }
    RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_MAIN);
}
