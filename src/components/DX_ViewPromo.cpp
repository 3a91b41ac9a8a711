/*
 * Fills a one-row info panel with the promotion points, read from the info model at the start of
 * each show and formatted by promoPointsText.
 */
#include "components/DX_ViewPromo.h"

#include "components/DX_PanelRules.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "tools/DX_Messages.h"

DX_ViewPromo::DX_ViewPromo(platform::Point hidden, platform::Point shown)
    : DX_InfoPanel(hidden, shown, DX_Messages::TITLE_PROMO, {DX_Messages::TEXTFIELD_YOUR_POINT},
                   Columns::LeftAligned) {
    DX_InfoPanel::applyTheme();
}

void DX_ViewPromo::onShowStartHandler() {
    DX_InfoPanel::onShowStartHandler();
    setValue(0, promoPointsText(RG_Root::MVC->modelInfo.myPoint()));
}
