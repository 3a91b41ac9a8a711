#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RG_View.h"
#include "engine/interfaces/IThemeable.h"

class RG_Component;
class RG_ScreenTransition;

/// A view with an alias, the transition played when it is left, and an ordered list of
/// components (not owned: the screen's subclass holds them).
class RG_Screen : public RG_View, public IThemeable {
public:
    explicit RG_Screen(std::any model = {}, std::any controller = {});
    ~RG_Screen() override;

    RG_ScreenTransition* transition() const { return transition_.get(); }
    void setTransition(std::unique_ptr<RG_ScreenTransition> transition);

    const std::string& alias() const { return alias_; }
    void setAlias(std::string alias) { alias_ = std::move(alias); }

    const std::vector<RG_Component*>& components() const { return components_; }
    void setComponents(std::vector<RG_Component*> components) { components_ = std::move(components); }

    /// Over every component, in list order.
    void addListeners() override;
    void removeListeners() override;
    void update(std::uint32_t elapsed) override;

    /// Hides `oldComponent` and adds `newComponent` once the old one's hide has completed.
    /// False, changing nothing, when the old one is not in this screen.
    bool swapComponents(RG_Component& oldComponent, RG_Component& newComponent, bool withAnimation = false,
                        platform::Sprite* container = nullptr);
    /// Lists the component (once), moves it to its hidden place, shows it and adds it to the
    /// container (this screen by default) at `index`, or on top when the index is -1.
    void addComponent(RG_Component& component, bool animate = false, bool removeListenersFirst = false,
                      platform::Sprite* container = nullptr, int index = -1);
    /// Unlists and hides the component; it stays in its container in its hidden state.
    void removeComponent(RG_Component& component, bool animate = false, bool reAddListeners = true);

    void defaultHideLayout();
    void defaultShownLayout();

    /// A new paused timeline holding every component's show, each overlapping the one
    /// before by 0.4 s; its start and end run the screen's show handlers.
    virtual std::shared_ptr<platform::Timeline> generateShowTimeline();
    /// The same with the components' hides. Its start and end run the screen's *show*
    /// handlers too, so leaving a screen never runs its hide handlers.
    virtual std::shared_ptr<platform::Timeline> generateHideTimeline();

    void applyTheme() override {}

private:
    std::shared_ptr<platform::Timeline> generate(bool show);

    std::vector<RG_Component*> components_;
    std::string alias_;
    std::unique_ptr<RG_ScreenTransition> transition_;
};
