/*
 * Keeps a list of components and passes listener, update and layout calls on to them in list
 * order. The list holds plain pointers, so a component must outlive its stay in it. Adding and
 * removing change the list at once, while the visible change is left to the component's own show
 * and hide. The screen's timelines are chained from those of the components listed when they are
 * generated, so later additions are not part of them.
 */
#include "engine/base/RG_Screen.h"

#include <algorithm>
#include <sstream>

#include "engine/base/RG_Component.h"
#include "engine/events/RG_ViewEvent.h"
#include "engine/tools/RG_DebugTrace.h"
#include "engine/transition/RG_ScreenTransition.h"
#include "platform/tween/Timeline.h"

namespace {
// Each component's show or hide starts this long before the end of the one before it.
constexpr double kComponentOverlap = 0.4;
}  // namespace

RG_Screen::RG_Screen(std::any model, std::any controller)
    : RG_View(std::move(model), std::move(controller)) {}

RG_Screen::~RG_Screen() = default;

void RG_Screen::setTransition(std::unique_ptr<RG_ScreenTransition> transition) {
    transition_ = std::move(transition);
}

void RG_Screen::addListeners() {
    for (RG_Component* component : components_) {
        component->addListeners();
    }
}

void RG_Screen::removeListeners() {
    for (RG_Component* component : components_) {
        component->removeListeners();
    }
}

void RG_Screen::update(std::uint32_t elapsed) {
    for (RG_Component* component : components_) {
        component->update(elapsed);
    }
}

bool RG_Screen::swapComponents(RG_Component& oldComponent, RG_Component& newComponent, bool withAnimation,
                               platform::Sprite* container) {
    if (std::find(components_.begin(), components_.end(), &oldComponent) == components_.end()) {
        std::ostringstream line;
        line << "swap failed, " << oldComponent.name() << " doesnt exist in this screen";
        rgTrace(line.str());
        return false;
    }
    platform::ListenerKey key;
    key.owner = this;
    // The outgoing component's address is part of the key, so swaps of different components on one
    // screen keep separate listeners.
    key.tag[0] = reinterpret_cast<std::uintptr_t>(&oldComponent);
    RG_Component* incoming = &newComponent;
    RG_Component* outgoing = &oldComponent;
    // Registered before removeComponent starts the hide, or a hide that finishes within that call
    // would go unnoticed. The handler uses both components and the container, so they must live
    // until the hide completes.
    oldComponent.addListener(RG_ViewEvent::HIDE_COMPLETED, key,
                             [this, key, incoming, outgoing, withAnimation, container](platform::Event&) {
                                 outgoing->removeListener(RG_ViewEvent::HIDE_COMPLETED, key);
                                 addComponent(*incoming, withAnimation, false, container);
                                 addListeners();
                             });
    removeComponent(oldComponent, withAnimation);
    // The outgoing component has already left the list, so this reaches the remaining ones. When
    // the hide ends later, they stay without listeners until the handler adds them again.
    removeListeners();
    return true;
}

void RG_Screen::addComponent(RG_Component& component, bool animate, bool removeListenersFirst,
                             platform::Sprite* container, int index) {
    // A component that is already listed is not entered twice, which would update it twice per
    // frame; it is still shown and attached again below.
    if (std::find(components_.begin(), components_.end(), &component) == components_.end()) {
        components_.push_back(&component);
    }
    // This covers the new component too, as it is already in the list. Nothing here adds the
    // listeners back, so that is left to the caller.
    if (removeListenersFirst) {
        removeListeners();
    }
    // Puts the component at its starting point before show moves it; without a shown location the
    // target is a default Point.
    component.setToHiddenPosition();
    const auto shown = component.defaultLocationShown().value_or(platform::Point{});
    component.show(shown.x, shown.y, animate);
    platform::Sprite& target = container ? *container : *this;
    // A negative index appends on top. A larger one is capped at the child count: index 9 among 3
    // children becomes 3.
    if (index > -1) {
        target.addChildAt(component,
                          std::min<std::size_t>(static_cast<std::size_t>(index), target.numChildren()));
    } else {
        target.addChild(component);
    }
}

void RG_Screen::removeComponent(RG_Component& component, bool animate, bool reAddListeners) {
    auto found = std::find(components_.begin(), components_.end(), &component);
    if (found == components_.end()) {
        rgTrace("component dont exist in this screen");
        return;
    }
    // Erased before the hide begins, so the screen stops updating the component even if its hide
    // takes time, and addListeners below passes it by.
    components_.erase(found);
    component.hide(animate);
    if (reAddListeners) {
        addListeners();
    }
}

void RG_Screen::defaultHideLayout() {
    for (RG_Component* component : components_) {
        component->setToHiddenPosition();
    }
}

void RG_Screen::defaultShownLayout() {
    for (RG_Component* component : components_) {
        component->setToShownPosition();
    }
}

std::shared_ptr<platform::Timeline> RG_Screen::generateShowTimeline() {
    return generate(true);
}

std::shared_ptr<platform::Timeline> RG_Screen::generateHideTimeline() {
    return generate(false);
}

std::shared_ptr<platform::Timeline> RG_Screen::generate(bool show) {
    auto timeline = platform::Timeline::create(true);
    timeline->tie(life());
    // Both directions run the show handlers: leaving a screen re-runs its show hooks.
    timeline->onStart([this] { onShowStartHandler(); });
    timeline->onComplete([this] { onShowCompleteHandler(); });
    for (RG_Component* component : components_) {
        auto piece = show ? component->showTimeline() : component->hideTimeline();
        // The piece is the component's own timeline, which may have run before, so it is taken
        // back to its start.
        piece->restart();
        // If the timeline ends at 1.0 s so far, the next piece starts at 0.6 s; if that piece
        // lasts 1 s, the end moves to 1.6 s and the one after starts at 1.2 s.
        timeline->add(piece, platform::Position::end(-kComponentOverlap));
    }
    (show ? pShowTimeline : pHideTimeline) = timeline;
    return timeline;
}
