/*
 * Places a view at its hidden or shown location, at once through the two setters or over time
 * through tweens appended to its show and hide timelines. Both locations have to be set before
 * initTimeline runs, because their coordinates are written into the tweens there; a later change
 * reaches the setters but not a tween already built.
 */
#include "engine/base/RG_Component.h"

#include <stdexcept>

#include "platform/tween/Timeline.h"

RG_Component::RG_Component(std::optional<platform::Point> hidden, std::optional<platform::Point> shown,
                           std::any model, std::any controller)
    : RG_View(std::move(model), std::move(controller)), hidden_(hidden), shown_(shown) {}

void RG_Component::setToHiddenPosition() {
    // Without a hidden location the component stays where it is.
    if (hidden_) {
        setPosition(hidden_->x, hidden_->y);
    }
}

void RG_Component::setToShownPosition() {
    if (shown_) {
        setPosition(shown_->x, shown_->y);
    }
}

void RG_Component::removeFromScreen() {
    removeFromParent();
}

RG_TweenVars RG_Component::popHidden() {
    using platform::Property;
    return {{{Property::ScaleX, 0.75}, {Property::ScaleY, 0.75}, {Property::Alpha, 0}},
            platform::Ease::BackIn};
}

RG_TweenVars RG_Component::popShown() {
    using platform::Property;
    return {{{Property::ScaleX, 1}, {Property::ScaleY, 1}, {Property::Alpha, 1}}, platform::Ease::BackOut};
}

void RG_Component::initTimeline(double showSeconds, double hideSeconds, RG_TweenVars hidden,
                                RG_TweenVars shown) {
    if (!hidden_ || !shown_) {
        throw std::logic_error(
            "please set defaultLocationHidden and defaultLocationShown first before initializing timeline");
    }
    using platform::Property;
    hidden.properties.push_back({Property::X, hidden_->x});
    hidden.properties.push_back({Property::Y, hidden_->y});
    shown.properties.push_back({Property::X, shown_->x});
    shown.properties.push_back({Property::Y, shown_->y});
    showTimeline()->add(
        platform::Tween::fromTo(*this, showSeconds, hidden.properties, shown.properties, shown.ease));
    // An ease belongs to the look its tween ends at, so the hide takes the hidden one: with
    // popHidden the scale goes from 1 to 0.75 under BackIn.
    hideTimeline()->add(
        platform::Tween::fromTo(*this, hideSeconds, shown.properties, hidden.properties, hidden.ease));
}
