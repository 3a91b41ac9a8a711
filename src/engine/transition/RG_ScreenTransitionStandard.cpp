/*
 * Plays the old screen's hide timeline and then the new screen's show timeline under one root,
 * with each part's start, update and completion wired to the base's phases.
 */
#include "engine/transition/RG_ScreenTransitionStandard.h"

#include "engine/base/RG_Screen.h"
#include "platform/tween/Timeline.h"

void RG_ScreenTransitionStandard::start(RG_Screen* oldScreen, RG_Screen* newScreen) {
    oldScreen_ = oldScreen;
    newScreen_ = newScreen;
    root_ = platform::Timeline::create(true);

    auto hide = platform::Timeline::create(true);
    hide->onStart([this] { onHideStart(); });
    hide->onUpdate([this] { onHideProgress(); });
    hide->onComplete([this] { onHideCompleted(); });
    // Without an old screen the hide part stays empty but keeps its callbacks and its place in the
    // root.
    if (oldScreen != nullptr) {
        auto timeline = oldScreen->generateHideTimeline();
        timeline->restart();
        hide->add(timeline);
    }

    auto show = platform::Timeline::create(true);
    show->onStart([this] { onShowStart(); });
    show->onUpdate([this] { onShowProgress(); });
    show->onComplete([this] { onShowCompleted(); });
    if (newScreen != nullptr) {
        auto timeline = newScreen->generateShowTimeline();
        timeline->restart();
        show->add(timeline);
    }

    hide->play();
    show->play();
    root_->add(hide);
    // Placed relative to the root's end, so the hide has to be added first: after a hide of 0.5
    // seconds, a delay of 0.2 starts the show at 0.7.
    root_->add(show, platform::Position::end(showDelay_));
    root_->restart();
}
