/*
 * Turns the sound effects on and off with a single button, whose state name is this view's only
 * record of the setting.
 */
#include "components/DX_ViewGameSetting.h"

#include "core/DX_MVC.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "platform/display/Input.h"
#include "tools/DX_Messages.h"

DX_ViewGameSetting::DX_ViewGameSetting(platform::Point hidden, platform::Point shown)
    : DX_InfoPanel(hidden, shown, DX_Messages::TITLE_GAME_SETTING, {DX_Messages::TEXTFIELD_SFX},
                   Columns::LeftAligned, &RG_Root::MVC->modelGameSetting,
                   &RG_Root::MVC->controllerGameSetting),
      switch_("Small", DX_Messages::BUTTON_OFF) {
    // onSwitch compares the state name, not the label, so the two have to agree from the start and
    // change together.
    switch_.setStateName(DX_Messages::BUTTON_OFF);
    switch_.setPosition(label(0).x(), belowRows());
    addChild(switch_);
    DX_ViewGameSetting::applyTheme();
}

DX_ViewGameSetting::~DX_ViewGameSetting() {
    DX_ViewGameSetting::removeListeners();
}

void DX_ViewGameSetting::onSwitch(platform::Event& /*event*/) {
    // This is the state before the tap. At the first tap it is OFF, so the muteness is set to
    // false and the switch turns to ON; the next tap sets it to true and turns the switch back to
    // OFF.
    const bool on = switch_.stateName() == DX_Messages::BUTTON_ON;
    RG_Root::MVC->controllerGameSetting.setSFXMuteness(on);
    const char* next = on ? DX_Messages::BUTTON_OFF : DX_Messages::BUTTON_ON;
    switch_.label().setText(next);
    switch_.setStateName(next);
}

void DX_ViewGameSetting::addListeners() {
    switch_.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewGameSetting::onSwitch);
}

void DX_ViewGameSetting::removeListeners() {
    switch_.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewGameSetting::onSwitch);
}

void DX_ViewGameSetting::applyTheme() {
    DX_InfoPanel::applyTheme();
    switch_.applyTheme();
}
