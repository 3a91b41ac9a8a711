#include "engine/managers/RG_ScreenManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/RG_Root.h"
#include "engine/base/RG_Screen.h"
#include "engine/base/RG_Updater.h"
#include "engine/events/RG_TransitionEvent.h"
#include "engine/tools/RG_DebugTrace.h"
#include "engine/transition/RG_ScreenTransition.h"
#include "platform/tween/Timeline.h"

namespace {
constexpr const char* kNoScreen = "current screen could not be null";
}

RG_ScreenManager::RG_ScreenManager(platform::Sprite& container) : container_(container) {}

RG_ScreenManager::~RG_ScreenManager() {
    // A client that ends during a change may have destroyed the screens, and with them the
    // transition, already.
    if (running_ != nullptr && !runningOwner_.expired()) {
        running_->removeEventListener(RG_TransitionEvent::TRANSITION_SHOW_COMPLETED, this,
                                      &RG_ScreenManager::onTransitionDone);
    }
    if (takeOverShow_) {
        takeOverShow_->kill();
    }
}

void RG_ScreenManager::setCurrentScreen(RG_Screen* screen) {
    if (screen == nullptr) {
        throw std::logic_error(kNoScreen);
    }
    if (current_ != nullptr) {
        if (RG_Root::updater != nullptr) {
            RG_Root::updater->remove(current_);
        }
        current_->removeFromParent();
        current_->removeListeners();
    }
    current_ = screen;
    if (RG_Root::updater != nullptr) {
        RG_Root::updater->add(current_);
    }
    container_.addChild(*current_);
}

void RG_ScreenManager::registerScreen(RG_Screen* screen, const std::string& alias) {
    if (screen == nullptr) {
        return;
    }
    if (std::find(screens_.begin(), screens_.end(), screen) != screens_.end()) {
        rgTrace("WARNING : Screen already registered, nothing changed");
        return;
    }
    if (getScreen(alias) != nullptr) {
        throw std::logic_error(
            "Error, alias has been registered to another screen, please pick another alias");
    }
    screen->setAlias(alias);
    screens_.push_back(screen);
}

RG_Screen* RG_ScreenManager::getScreen(const std::string& alias) const {
    RG_Screen* found = nullptr;
    for (RG_Screen* screen : screens_) {
        if (screen->alias() == alias) {
            found = screen;
        }
    }
    return found;
}

void RG_ScreenManager::changeScreen(const std::string& alias, int ignored) {
    changeScreen(getScreen(alias), ignored);
}

void RG_ScreenManager::goToDefaultScreen(int ignored) {
    changeScreen(DEFAULT_SCREEN, ignored);
}

std::string RG_ScreenManager::currentAlias() const {
    return current_ ? current_->alias() : std::string();
}

void RG_ScreenManager::changeScreen(RG_Screen* target, int /*ignored*/) {
    if (target == nullptr) {
        throw std::logic_error(kNoScreen);
    }
    if (next_ != nullptr) {
        // The screen being left still hides: the latest target takes over when it has hidden,
        // and the one asked for before is not shown at all.
        next_ = target;
        return;
    }
    if (running_ != nullptr || takingOver_) {
        // The new screen shows: the latest target follows once it has, so that no two
        // transitions overlap and only the screen shown last listens.
        pending_ = target;
        return;
    }
    begin(target);
}

void RG_ScreenManager::begin(RG_Screen* target) {
    RG_ScreenTransition* transition = current_ ? current_->transition() : nullptr;
    if (transition == nullptr) {
        next_ = target;
        setCurrentScreen(target);
        next_ = nullptr;
        current_->generateShowTimeline()->restart();
        return;
    }
    current_->removeListeners();
    next_ = target;
    running_ = transition;
    runningOwner_ = current_->life();
    transition->setHideCompletedCallback([this] { screenUpdate(); });
    transition->addEventListener(RG_TransitionEvent::TRANSITION_SHOW_COMPLETED, this,
                                 &RG_ScreenManager::onTransitionDone);
    transition->start(current_, next_);
}

void RG_ScreenManager::screenUpdate() {
    if (next_ == nullptr) {
        return;
    }
    RG_Screen* next = next_;
    next_ = nullptr;
    setCurrentScreen(next);
    if (running_ == nullptr || running_->newScreen() == next) {
        return;
    }
    // Another target took over during the hide. The transition's show phase holds the
    // screen asked for before, so it stops here and the latest target plays its own show.
    running_->removeEventListener(RG_TransitionEvent::TRANSITION_SHOW_COMPLETED, this,
                                  &RG_ScreenManager::onTransitionDone);
    running_->stop();
    running_ = nullptr;
    auto show = next->generateShowTimeline();
    show->restart();
    takeOverShow_ = platform::Timeline::create(true);
    takeOverShow_->add(show);
    takingOver_ = true;
    takeOverShow_->onComplete([this] {
        std::shared_ptr<platform::Timeline> running = takeOverShow_;  // The next change may replace it.
        takingOver_ = false;
        finishChange();
    });
    takeOverShow_->restart();
}

void RG_ScreenManager::onTransitionDone(platform::Event& /*event*/) {
    if (running_ != nullptr) {
        running_->removeEventListener(RG_TransitionEvent::TRANSITION_SHOW_COMPLETED, this,
                                      &RG_ScreenManager::onTransitionDone);
    }
    running_ = nullptr;
    finishChange();
}

void RG_ScreenManager::finishChange() {
    RG_Screen* pending = pending_;
    pending_ = nullptr;
    if (pending != nullptr && pending != current_) {
        begin(pending);
    }
}
