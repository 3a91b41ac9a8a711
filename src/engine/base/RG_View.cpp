#include "engine/base/RG_View.h"

#include "engine/events/RG_ViewEvent.h"
#include "engine/tools/RG_DebugTrace.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Timeline.h"

namespace {
// The views' timelines hold callbacks into the view; tying them to its life keeps a
// timeline that outlives the view from calling into it.
std::shared_ptr<platform::Timeline> pausedTimeline(const platform::DisplayObject& owner) {
    auto timeline = platform::Timeline::create(true);
    timeline->tie(owner.life());
    return timeline;
}

// A screen's generated timelines adopt its components' timelines; a component shown on its
// own later plays its timeline on the ticker again rather than inside a finished parent.
void playFromStart(const std::shared_ptr<platform::Timeline>& timeline) {
    if (timeline->parent() != nullptr) {
        platform::Animator::shared().add(timeline);
    }
    timeline->restart();
}

// From the start, so that a timeline that already ran to its end (the show before the last
// hide, say) puts its end look on the view once more.
void jumpToEnd(platform::Timeline& timeline) {
    timeline.seek(0);
    timeline.jumpToEnd();
    timeline.pause();
}
}  // namespace

RG_View::RG_View(std::any model, std::any controller)
    : pModel(std::move(model)), pController(std::move(controller)) {}

RG_View::~RG_View() {
    for (auto* timeline : {pShowTimeline.get(), pHideTimeline.get()}) {
        if (timeline) {
            timeline->kill();
        }
    }
}

std::shared_ptr<platform::Timeline> RG_View::showTimeline() {
    if (!pShowTimeline) {
        pShowTimeline = pausedTimeline(*this);
        pShowTimeline->onStart([this] { onShowStartHandler(); });
        pShowTimeline->onComplete([this] { onShowCompleteHandler(); });
    }
    return pShowTimeline;
}

std::shared_ptr<platform::Timeline> RG_View::hideTimeline() {
    if (!pHideTimeline) {
        pHideTimeline = pausedTimeline(*this);
        pHideTimeline->onStart([this] { onHideStartHandler(); });
        pHideTimeline->onComplete([this] { onHideCompleteHandler(); });
    }
    return pHideTimeline;
}

bool RG_View::isAnimating() const {
    for (const auto* timeline : {pShowTimeline.get(), pHideTimeline.get()}) {
        if (timeline && timeline->hasActive()) {
            return true;
        }
    }
    return false;
}

void RG_View::show(float /*x*/, float /*y*/, bool animate) {
    auto timeline = showTimeline();
    if (animate) {
        playFromStart(timeline);
        return;
    }
    jumpToEnd(*timeline);
    onShowStartHandler();
    onShowCompleteHandler();
}

void RG_View::hide(bool animate) {
    if (parent() == nullptr) {
        rgTrace("dont have parent");
        return;
    }
    auto timeline = hideTimeline();
    if (animate) {
        playFromStart(timeline);
        return;
    }
    jumpToEnd(*timeline);
    onHideStartHandler();
    onHideCompleteHandler();
}

void RG_View::addListeners() {
    rgTrace("addListeners must be overridden");
}

void RG_View::removeListeners() {
    rgTrace("removeListeners must be overridden");
}

void RG_View::update(std::uint32_t /*elapsed*/) {
    rgTrace("update must be overridden");
}

void RG_View::onShowStartHandler() {
    dispatchEventWith(RG_ViewEvent::SHOW_STARTED, false, this);
}

void RG_View::onShowCompleteHandler() {
    dispatchEventWith(RG_ViewEvent::SHOW_COMPLETED, false, this);
}

void RG_View::onHideStartHandler() {
    dispatchEventWith(RG_ViewEvent::HIDE_STARTED, false, this);
}

void RG_View::onHideCompleteHandler() {
    dispatchEventWith(RG_ViewEvent::HIDE_COMPLETED, false, this);
}
