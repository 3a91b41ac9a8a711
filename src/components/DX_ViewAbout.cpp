/*
 * Fills a two-row panel with the user's nickname and credit, read from the shared model each time
 * showing starts.
 */
#include "components/DX_ViewAbout.h"

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "tools/DX_Messages.h"

DX_ViewAbout::DX_ViewAbout(platform::Point hidden, platform::Point shown)
    : DX_InfoPanel(hidden, shown, DX_Messages::TITLE_ABOUT,
                   {DX_Messages::TEXTFIELD_LOGGED_AS, DX_Messages::TEXTFIELD_CREDITS}, Columns::LeftAligned,
                   &RG_Root::MVC->modelUser, &RG_Root::MVC->controllerUser) {
    DX_InfoPanel::applyTheme();
}

void DX_ViewAbout::onShowStartHandler() {
    DX_InfoPanel::onShowStartHandler();
    const DX_ModelUser& user = RG_Root::MVC->modelUser;
    // The row numbers follow the order of the labels passed in the constructor.
    setValue(0, user.userNickname());
    setValue(1, std::to_string(user.gameCredit()));
}
