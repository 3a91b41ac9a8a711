/*
 * Holds what the kinds of transition share: the durations, the root timeline and the reporting of
 * phases. A derived start() builds the root timeline and has it call the on... methods, and each
 * of these goes through phase().
 */
#include "engine/transition/RG_ScreenTransition.h"

#include "engine/events/RG_TransitionEvent.h"
#include "platform/tween/Timeline.h"

RG_ScreenTransition::RG_ScreenTransition(double hideDuration, double showDuration, double showDelay)
    : hideDuration_(hideDuration), showDuration_(showDuration), showDelay_(showDelay) {}

// Callbacks on the timeline may refer to this object, so it is killed in case something else still
// holds it.
RG_ScreenTransition::~RG_ScreenTransition() {
    if (root_) {
        root_->kill();
    }
}

void RG_ScreenTransition::start(RG_Screen* /*oldScreen*/, RG_Screen* /*newScreen*/) {}

bool RG_ScreenTransition::isAnimating() const {
    return root_ && root_->isActive();
}

// Keeps the killed timeline in `root_`; without one, before any start, this does nothing.
void RG_ScreenTransition::stop() {
    if (root_) {
        root_->kill();
    }
}

// Listeners hear the event before the callback runs, so the callback can rely on their work being
// done. An unset callback is skipped.
void RG_ScreenTransition::phase(const char* event, const Callback& callback) {
    dispatchEventWith(event);
    if (callback) {
        callback();
    }
}

void RG_ScreenTransition::onHideStart() {
    phase(RG_TransitionEvent::TRANSITION_HIDE_START, hideStart_);
}
void RG_ScreenTransition::onHideProgress() {
    phase(RG_TransitionEvent::TRANSITION_HIDE_PROGRESS, hideProgress_);
}
void RG_ScreenTransition::onHideCompleted() {
    phase(RG_TransitionEvent::TRANSITION_HIDE_COMPLETED, hideCompleted_);
}
void RG_ScreenTransition::onShowStart() {
    phase(RG_TransitionEvent::TRANSITION_SHOW_START, showStart_);
}
void RG_ScreenTransition::onShowProgress() {
    phase(RG_TransitionEvent::TRANSITION_SHOW_PROGRESS, showProgress_);
}
void RG_ScreenTransition::onShowCompleted() {
    phase(RG_TransitionEvent::TRANSITION_SHOW_COMPLETED, showCompleted_);
}
