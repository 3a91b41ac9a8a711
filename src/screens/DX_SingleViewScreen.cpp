/*
 * Owns the one view and drives it through the show: background first, listeners last. A null view
 * leaves the screen without a component, and every handler still works.
 */
#include "screens/DX_SingleViewScreen.h"

#include "core/DX_CoreMobile.h"
#include "engine/transition/RG_ScreenTransitionStandard.h"

DX_SingleViewScreen::DX_SingleViewScreen(std::unique_ptr<RG_Component> view, std::string background,
                                         bool animate)
    : view_(std::move(view)), background_(std::move(background)) {
    if (view_) {
        addComponent(*view_, animate);
    }
    setTransition(std::make_unique<RG_ScreenTransitionStandard>(TRANSITION_SECONDS, TRANSITION_SECONDS));
}

DX_SingleViewScreen::~DX_SingleViewScreen() = default;

void DX_SingleViewScreen::applyTheme() {
    // A view that does not implement IThemeable is passed over; the cast also yields null for a
    // null view.
    if (auto* themeable = dynamic_cast<IThemeable*>(view_.get())) {
        themeable->applyTheme();
    }
}

void DX_SingleViewScreen::onShowStartHandler() {
    DX_CoreMobile::setCurrentBG(background_);
    RG_Screen::onShowStartHandler();
}

void DX_SingleViewScreen::onShowCompleteHandler() {
    RG_Screen::onShowCompleteHandler();
    addListeners();
}
