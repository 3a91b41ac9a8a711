#include "components/DX_ViewAnnouncement.h"

#include <regex>

#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "mvc/controllers/DX_ControllerAnnouncement.h"
#include "mvc/models/DX_ModelAnnouncement.h"
#include "platform/controls/html/HtmlArea.h"
#include "platform/display/Stage.h"
#include "tools/DX_Messages.h"

namespace {

using M = DX_Messages;

constexpr float kBigButtonWidth = 136;
constexpr float kButtonY = 240;
// The web view's band, in stage points and as a share of the viewport's height.
constexpr float kBrowserLeft = 40;
constexpr float kBrowserTop = 50;
constexpr float kBrowserHeightShare = 0.66f;

}  // namespace

DX_ViewAnnouncement::DX_ViewAnnouncement(DX_ModelAnnouncement& model, DX_ControllerAnnouncement& controller)
    : DX_PanelView({240, 135}, {240, 135}, &model, &controller),
      model_(model),
      controller_(controller),
      _back(RG_Root::screen.width, RG_Root::screen.height, 0x000000),
      _labelAnnouncement(RG_Root::screen.width, 40, M::TITLE_ANNOUNCEMENT, labelFormat(28)),
      _buttonOK("Big", M::BUTTON_OK),
      _page(1, 1, 0xFFFFFF) {
    _page.setTouchable(false);
    _back.setAlpha(0);
    _back.setTouchable(false);
    addChild(_back);
    _labelAnnouncement.setPosition(0, 6);
    addChild(_labelAnnouncement);
    _buttonOK.setPosition(240 - kBigButtonWidth / 2, kButtonY);
    addChild(_buttonOK);
    setPivot(RG_Root::screen.width / 2, RG_Root::screen.height / 2);
    // The button's label takes the theme's font now, not only after a theme change.
    DX_ViewAnnouncement::applyTheme();
}

DX_ViewAnnouncement::~DX_ViewAnnouncement() {
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeListenersOf(this);
    }
}

std::string DX_ViewAnnouncement::withoutLinks(const std::string& html) {
    static const std::regex opening("<a [^<]+?>", std::regex::icase);
    static const std::regex closing("</a>", std::regex::icase);
    return std::regex_replace(std::regex_replace(html, opening, ""), closing, "");
}

platform::Rect DX_ViewAnnouncement::browserArea(const platform::Rect& viewport, float deviceWidth) {
    const float s = viewport.width / RG_Root::screen.width;
    const float left = viewport.x + kBrowserLeft * s;
    const float top = viewport.y + kBrowserTop * s;
    return {left, top, deviceWidth - 2 * left, kBrowserHeightShare * viewport.height};
}

void DX_ViewAnnouncement::addListeners() {
    _buttonOK.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewAnnouncement::onOK);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->addEventListener(platform::DisplayEvent::KeyDown, this,
                                         &DX_ViewAnnouncement::keydownHandler);
    }
}

void DX_ViewAnnouncement::removeListeners() {
    _buttonOK.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewAnnouncement::onOK);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyDown, this,
                                            &DX_ViewAnnouncement::keydownHandler);
    }
}

void DX_ViewAnnouncement::applyTheme() {
    _buttonOK.applyTheme();
    themeLabels({&_labelAnnouncement});
}

void DX_ViewAnnouncement::onShowStartHandler() {
    DX_PanelView::onShowStartHandler();
    updateFromModel();
}

void DX_ViewAnnouncement::onHideCompleteHandler() {
    DX_PanelView::onHideCompleteHandler();
    hideBrowser();
}

void DX_ViewAnnouncement::updateFromModel() {
    const std::string& announcement = model_.announcement();
    if (announcement.empty() || _htmlBrowser) {
        return;
    }
    _htmlBrowser = std::make_unique<platform::HtmlArea>(0, 0);
    _htmlBrowser->loadHtml(withoutLinks(announcement));
    showBrowser();
}

void DX_ViewAnnouncement::showBrowser() {
    platform::Stage* stage = RG_Root::stage;
    if (!_htmlBrowser || stage == nullptr) {
        return;
    }
    const platform::Rect viewport = stage->viewport();
    // The viewport is centred on the device, so the device is as wide as it plus both margins.
    const float deviceWidth = viewport.width + 2 * viewport.x;
    const platform::Rect area = browserArea(viewport, deviceWidth);
    // Kept on purpose: the page is placed once, but in stage points, so it follows a resize
    // with the stage; held at device pixels it would cover the wrong part of a resized window.
    _htmlBrowser->showOver(*stage, area);
    _page.setPosition(_htmlBrowser->x(), _htmlBrowser->y());
    _page.setWidth(_htmlBrowser->width());
    _page.setHeight(_htmlBrowser->height());
    stage->addChildAt(_page, static_cast<std::size_t>(stage->childIndex(*_htmlBrowser)));
}

void DX_ViewAnnouncement::hideBrowser() {
    _page.removeFromParent();
    _htmlBrowser.reset();
}

void DX_ViewAnnouncement::update(std::uint32_t) {
    if (!_htmlBrowser) {
        return;
    }
    // Kept on purpose: the page lies above everything else, so it steps aside while a dialog
    // shows, which it would otherwise cover with the dialog's question and buttons.
    const bool dialog = (RG_Root::popUp != nullptr && RG_Root::popUp->isShown()) ||
                        (RG_Root::confirmation != nullptr && RG_Root::confirmation->isShown());
    _htmlBrowser->setVisible(!dialog);
    _page.setVisible(!dialog);
}

void DX_ViewAnnouncement::buttonHandler(platform::Event*) {
    // Off first, so that a second OK or an Enter right after routes nothing.
    removeListeners();
    controller_.loginTypeChecker();
}

void DX_ViewAnnouncement::keydownHandler(platform::Event& event) {
    const platform::KeyPress* key = platform::keyOf(event);
    if (key != nullptr && key->keyCode == platform::Key::Enter) {
        buttonHandler();
    }
}
