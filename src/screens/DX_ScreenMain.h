#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/RG_Screen.h"

class DX_ViewMenubar;
class RG_Component;

/// The main screen, "screen_main": the menubar over a working area that shows one view at a
/// time, the one the component model names. Views swap with their panel animation; while a
/// swap runs the screen does not listen, and the key set meanwhile is applied at the next
/// change or at the end of the screen's next show or hide.
class DX_ScreenMain : public RG_Screen {
public:
    DX_ScreenMain();
    ~DX_ScreenMain() override;

    /// The view slot: the one working-area view that listens to its models.
    RG_Component* currentComponent() const { return currentComponent_; }
    void setCurrentComponent(RG_Component* view);

    DX_ViewMenubar& viewMenuBar() { return *menubar_; }
    /// The view registered under a key, or null.
    RG_Component* view(const std::string& key) const;

    platform::Sprite& layerBottom() { return layerBottom_; }
    platform::Sprite& layerFront() { return layerFront_; }

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    std::shared_ptr<platform::Timeline> generateShowTimeline() override;
    std::shared_ptr<platform::Timeline> generateHideTimeline() override;

    /// Applies the component model to the slot.
    void modelChangeHandler(platform::Event* event = nullptr);

protected:
    void onShowCompleteHandler() override;

private:
    void onModelChange(platform::Event& event) { modelChangeHandler(&event); }
    std::shared_ptr<platform::Timeline> generate(bool show);

    platform::Sprite layerBottom_;
    platform::Sprite layerAmbientBottom_;
    platform::Sprite layerFront_;
    platform::Sprite layerAmbientFront_;
    std::map<std::string, std::unique_ptr<RG_Component>> views_;
    std::unique_ptr<DX_ViewMenubar> menubar_;
    RG_Component* currentComponent_ = nullptr;
};
