#pragma once

#include <string>

#include "elements/DX_Button.h"
#include "elements/DX_PanelView.h"
#include "platform/controls/html/HtmlArea.h"
#include "platform/display/Quad.h"

class DX_ModelGuest;
class DX_ControllerGuest;

/// The update offer of an outdated client: both versions and the changelog, "Update Now"
/// and, unless the update is forced, "Later", and the download's progress.
class DX_ViewUpdate : public DX_PanelView {
public:
    DX_ViewUpdate(DX_ModelGuest& model, DX_ControllerGuest& controller);
    ~DX_ViewUpdate() override;

    /// The description shown: both versions, then the changelog, whose two-character "\n"
    /// marks break lines.
    static std::string description(const std::string& current, const std::string& latest,
                                   const std::string& changelog);
    /// The bar's horizontal scale for a percentage: 0 outside (0, 100].
    static float progressScale(double percent);
    /// The percentage in its shortest decimal form with "%": "0%", "37.5%", "100%".
    static std::string progressText(double percent);

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;
    void update(std::uint32_t) override {}

    DX_Button& buttonUpdate() { return _buttonUpdate; }
    DX_Button& buttonLater() { return _buttonLater; }
    const platform::HtmlArea& labelDesc() const { return _labelDesc; }
    const platform::Quad& progressBar() const { return _progressBar; }
    const platform::TextField& textProgress() const { return _textProgress; }

protected:
    void onShowStartHandler() override;

private:
    void updateFromModel();
    void modelGuestHandler(platform::Event& event);
    void buttonUpdateHandler(platform::Event& event);
    void buttonLaterHandler(platform::Event& event);

    DX_ModelGuest& model_;
    DX_ControllerGuest& controller_;
    platform::TextField _labelUpdate;
    platform::Quad _background;
    platform::HtmlArea _labelDesc;
    platform::Quad _progressBar;
    platform::TextField _textProgress;
    /// A thin line around the progress text: its four edges.
    platform::Sprite _progressFrame;
    platform::Quad _frameEdges[4];
    DX_Button _buttonUpdate;
    DX_Button _buttonLater;
};
