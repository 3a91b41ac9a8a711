#include "components/DX_ViewUpdate.h"

#include <cmath>
#include <cstdio>

#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "mvc/controllers/DX_ControllerGuest.h"
#include "mvc/models/DX_ModelGuest.h"
#include "tools/DX_ScreenList.h"

namespace {

// Positions in the view's own points. The screen centres the view on the 480 by 252 area
// below the top 18 points of the stage, so each stands 18 points lower on the stage.
constexpr float kPanelX = 50;
constexpr float kPanelY = 50;
constexpr float kPanelWidth = 380;
constexpr float kPanelHeight = 120;
constexpr float kDescWidth = 376;
constexpr float kBarY = kPanelY + kPanelHeight + 4;
constexpr float kBarHeight = 14;
constexpr float kButtonY = 200;
constexpr float kBigButtonWidth = 136;
constexpr float kUpdateCentreX = 117;
constexpr float kLaterCentreX = 360;
constexpr float kForcedCentreX = 243;
constexpr float kPanelAlpha = 0.7f;
constexpr std::uint32_t kBarColour = 0x33AA33;

// White reads both on the bar and on the background that shows before the bar reaches it.
platform::TextFormat progressFormat() {
    return DX_PanelView::labelFormat(8);
}

}  // namespace

DX_ViewUpdate::DX_ViewUpdate(DX_ModelGuest& model, DX_ControllerGuest& controller)
    : DX_PanelView({240, 144}, {240, 144}, &model, &controller),
      model_(model),
      controller_(controller),
      _labelUpdate(RG_Root::screen.width, 40, "UPDATE", labelFormat(28)),
      _background(kPanelWidth, kPanelHeight, 0xFFFFFF),
      _labelDesc(kDescWidth, kPanelHeight),
      _progressBar(kPanelWidth, kBarHeight, kBarColour),
      _textProgress(kPanelWidth, kBarHeight, "", progressFormat()),
      _frameEdges{{kPanelWidth + 2, 1, 0x000000},
                  {kPanelWidth + 2, 1, 0x000000},
                  {1, kBarHeight, 0x000000},
                  {1, kBarHeight, 0x000000}},
      _buttonUpdate("Big", "Update Now"),
      _buttonLater("Big", "Later") {
    _labelUpdate.setPosition(0, 6);
    _background.setAlpha(kPanelAlpha);
    _background.setPosition(kPanelX, kPanelY);
    _labelDesc.setFontName("Verdana");
    _labelDesc.setFontSize(8);
    _labelDesc.setPosition(kPanelX + (kPanelWidth - kDescWidth) / 2, kPanelY);
    _progressFrame.setPosition(kPanelX - 1, kBarY - 1);
    _frameEdges[1].setY(kBarHeight + 1);
    _frameEdges[2].setY(1);
    _frameEdges[3].setPosition(kPanelWidth + 1, 1);
    for (platform::Quad& edge : _frameEdges) {
        _progressFrame.addChild(edge);
    }
    _progressFrame.setVisible(false);
    _progressBar.setPosition(kPanelX, kBarY);
    _progressBar.setScaleX(0);
    _textProgress.setPosition(kPanelX, kBarY);
    _buttonUpdate.setPosition(kUpdateCentreX - kBigButtonWidth / 2, kButtonY);
    _buttonLater.setPosition(kLaterCentreX - kBigButtonWidth / 2, kButtonY);
    for (platform::DisplayObject* child : std::initializer_list<platform::DisplayObject*>{
             &_labelUpdate, &_background, &_labelDesc, &_progressFrame, &_progressBar, &_textProgress,
             &_buttonUpdate, &_buttonLater}) {
        addChild(*child);
    }
    setPivot(240, 126);
    // The buttons' labels take the theme's font now, not only after a theme change.
    DX_ViewUpdate::applyTheme();
}

DX_ViewUpdate::~DX_ViewUpdate() {
    model_.removeListenersOf(this);
}

std::string DX_ViewUpdate::description(const std::string& current, const std::string& latest,
                                       const std::string& changelog) {
    std::string text =
        "Current version: " + current + "\nAvailable version: " + latest + "\n\n[Changelog]\n" + changelog;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

float DX_ViewUpdate::progressScale(double percent) {
    if (!(percent > 0) || percent > 100) {
        return 0;
    }
    return static_cast<float>(percent / 100);
}

std::string DX_ViewUpdate::progressText(double percent) {
    if (!std::isfinite(percent)) {
        percent = 0;
    }
    // Up to two decimals arrive; %g writes them without trailing zeros.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g%%", std::round(percent * 100) / 100);
    return buffer;
}

void DX_ViewUpdate::addListeners() {
    _buttonUpdate.addEventListener(platform::DisplayEvent::Triggered, this,
                                   &DX_ViewUpdate::buttonUpdateHandler);
    _buttonLater.addEventListener(platform::DisplayEvent::Triggered, this,
                                  &DX_ViewUpdate::buttonLaterHandler);
    model_.addEventListener(Model::CHANGE, this, &DX_ViewUpdate::modelGuestHandler);
}

void DX_ViewUpdate::removeListeners() {
    _buttonUpdate.removeEventListener(platform::DisplayEvent::Triggered, this,
                                      &DX_ViewUpdate::buttonUpdateHandler);
    _buttonLater.removeEventListener(platform::DisplayEvent::Triggered, this,
                                     &DX_ViewUpdate::buttonLaterHandler);
    model_.removeEventListener(Model::CHANGE, this, &DX_ViewUpdate::modelGuestHandler);
}

void DX_ViewUpdate::applyTheme() {
    themeLabels({&_labelUpdate});
    _buttonUpdate.applyTheme();
    _buttonLater.applyTheme();
}

void DX_ViewUpdate::onShowStartHandler() {
    DX_PanelView::onShowStartHandler();
    updateFromModel();
}

void DX_ViewUpdate::updateFromModel() {
    std::string text =
        description(model_.currentVersion(), model_.latestVersion(), model_.descriptionWindows());
    // The changelog is HTML and its markup stays markup; only the line breaks of the text,
    // which HTML would read as spaces, become breaks.
    std::string html;
    for (char c : text) {
        if (c == '\n') {
            html += "<br>";
        } else {
            html += c;
        }
    }
    _labelDesc.loadHtml(html);
    if (model_.forceUpdate()) {
        _buttonLater.setVisible(false);
        _buttonUpdate.setX(kForcedCentreX - kBigButtonWidth / 2);
    } else {
        _buttonLater.setVisible(true);
        _buttonUpdate.setX(kUpdateCentreX - kBigButtonWidth / 2);
    }
}

void DX_ViewUpdate::modelGuestHandler(platform::Event& event) {
    if (event.text() != "percentDone") {
        return;
    }
    const double percent = model_.percentDone();
    _progressBar.setScaleX(progressScale(percent));
    _textProgress.setText(progressText(percent));
}

void DX_ViewUpdate::buttonUpdateHandler(platform::Event&) {
    _buttonUpdate.setEnabled(false);
    _buttonLater.setEnabled(false);
    if (!RG_Root::IS_MOBILE) {
        _progressFrame.setVisible(true);
    }
    // A properties file that lists no installer at the index gives no URL, and the download
    // of no URL fails as the last URL would: the update-server dialog, whose OK exits, so that
    // a forced update never leaves the player before two greyed buttons.
    const auto& urls = model_.fileURLArr();
    const auto index = model_.fileURLIdx();
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < urls.size();
    controller_.downloadUpdate(listed ? urls[static_cast<std::size_t>(index)] : std::string());
}

void DX_ViewUpdate::buttonLaterHandler(platform::Event&) {
    if (RG_Root::screenManager != nullptr) {
        RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_LOGIN);
    }
}
