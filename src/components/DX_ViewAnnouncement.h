#pragma once

#include <memory>
#include <string>

#include "elements/DX_Button.h"
#include "elements/DX_PanelView.h"
#include "platform/display/Quad.h"

class DX_ModelAnnouncement;
class DX_ControllerAnnouncement;

namespace platform {
class HtmlArea;
}

/// The announcement after a login: the page the login reply brought, in a web view over
/// the stage between the title and OK, and OK, which routes the player on.
class DX_ViewAnnouncement : public DX_PanelView {
public:
    DX_ViewAnnouncement(DX_ModelAnnouncement& model, DX_ControllerAnnouncement& controller);
    ~DX_ViewAnnouncement() override;

    /// The announcement without its link tags: an opening tag with attributes and every
    /// closing tag, in either letter case; the link texts stay as plain text.
    static std::string withoutLinks(const std::string& html);
    /// Where the web view lies, in device pixels, for a viewport and the device stage's width.
    static platform::Rect browserArea(const platform::Rect& viewport, float deviceWidth);

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;
    /// Keeps the web view out of the way of the dialogs, which it would otherwise cover.
    void update(std::uint32_t elapsed) override;

    void buttonHandler(platform::Event* event = nullptr);
    void showBrowser();
    void hideBrowser();

    DX_Button& buttonOK() { return _buttonOK; }
    platform::HtmlArea* browser() const { return _htmlBrowser.get(); }

protected:
    void onShowStartHandler() override;
    void onHideCompleteHandler() override;

private:
    void updateFromModel();
    void onOK(platform::Event& event) { buttonHandler(&event); }
    void keydownHandler(platform::Event& event);

    DX_ModelAnnouncement& model_;
    DX_ControllerAnnouncement& controller_;
    platform::Quad _back;
    platform::TextField _labelAnnouncement;
    DX_Button _buttonOK;
    std::unique_ptr<platform::HtmlArea> _htmlBrowser;
    /// The page's white ground, which the web view lies on.
    platform::Quad _page;
};
