/*
 * Shows three rows of the user model and passes the refresh button's trigger to the user
 * controller. The rows are filled at each show start and again on each model change heard between
 * addListeners and removeListeners. RG_Root::MVC must exist before the view is built, as the base
 * class is given its model and controller.
 */
#include "components/DX_ViewLobby.h"

#include "core/DX_MVC.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "platform/display/Input.h"
#include "tools/DX_Messages.h"

namespace {
constexpr float kRefreshX = panel_layout::kWidth - 8 - panel_layout::kSmallButtonWidth - 40;
}

DX_ViewLobby::DX_ViewLobby(platform::Point hidden, platform::Point shown)
    : DX_InfoPanel(
          hidden, shown, DX_Messages::TITLE_LOBBY,
          {DX_Messages::TEXTFIELD_USERNAME, DX_Messages::TEXTFIELD_NICKNAME, DX_Messages::TEXTFIELD_CREDITS},
          Columns::RightAlignedLabels, &RG_Root::MVC->modelUser, &RG_Root::MVC->controllerUser),
      refresh_("Small", DX_Messages::BUTTON_REFRESH) {
    refresh_.setPosition(kRefreshX, belowRows());
    addChild(refresh_);
    DX_ViewLobby::applyTheme();
}

DX_ViewLobby::~DX_ViewLobby() {
    DX_ViewLobby::removeListeners();
}

// A change made while nobody listened sends no second event, so the rows are read afresh here.
void DX_ViewLobby::onShowStartHandler() {
    DX_InfoPanel::onShowStartHandler();
    updateFromModel();
}

void DX_ViewLobby::updateFromModel(platform::Event* /*event*/) {
    const DX_ModelUser& user = RG_Root::MVC->modelUser;
    // The row numbers follow the order of the labels given to DX_InfoPanel in the constructor.
    setValue(0, ": " + user.username());
    setValue(1, ": " + user.userNickname());
    setValue(2, ": " + std::to_string(user.gameCredit()));
}

void DX_ViewLobby::onRefresh(platform::Event& /*event*/) {
    RG_Root::MVC->controllerUser.refreshOrResume();
}

void DX_ViewLobby::addListeners() {
    refresh_.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLobby::onRefresh);
    RG_Root::MVC->modelUser.addEventListener(Model::CHANGE, this, &DX_ViewLobby::onChange);
}

void DX_ViewLobby::removeListeners() {
    refresh_.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLobby::onRefresh);
    // The destructor comes through here too, and MVC may already be null by then.
    if (RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelUser.removeEventListener(Model::CHANGE, this, &DX_ViewLobby::onChange);
    }
}

void DX_ViewLobby::applyTheme() {
    DX_InfoPanel::applyTheme();
    refresh_.applyTheme();
}
