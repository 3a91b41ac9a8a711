#pragma once

#include <functional>
#include <memory>

#include "platform/base/Events.h"

class RG_Screen;
namespace platform {
class Timeline;
}

/// The base of screen transitions: six phases, each dispatching its RG_TransitionEvent and
/// then calling its callback. A callback carries its own arguments; a later set replaces it,
/// and it is kept after use.
class RG_ScreenTransition : public platform::EventDispatcher {
public:
    using Callback = std::function<void()>;

    RG_ScreenTransition(double hideDuration, double showDuration, double showDelay = 0);
    ~RG_ScreenTransition() override;

    /// Does nothing here; each kind of transition defines it.
    virtual void start(RG_Screen* oldScreen, RG_Screen* newScreen);

    RG_Screen* oldScreen() const { return oldScreen_; }
    RG_Screen* newScreen() const { return newScreen_; }
    double hideDuration() const { return hideDuration_; }
    double showDuration() const { return showDuration_; }
    double showDelay() const { return showDelay_; }
    void setHideDuration(double s) { hideDuration_ = s; }
    void setShowDuration(double s) { showDuration_ = s; }
    void setShowDelay(double s) { showDelay_ = s; }
    /// Whether a root timeline exists and runs.
    bool isAnimating() const;
    /// Stops the running transition where it stands: the phases still to come do not run.
    void stop();

    void setHideStartCallback(Callback f) { hideStart_ = std::move(f); }
    void setHideCompletedCallback(Callback f) { hideCompleted_ = std::move(f); }
    void setHideProgressCallback(Callback f) { hideProgress_ = std::move(f); }
    void setShowProgressCallback(Callback f) { showProgress_ = std::move(f); }
    void setShowStartCallback(Callback f) { showStart_ = std::move(f); }
    void setShowCompletedCallback(Callback f) { showCompleted_ = std::move(f); }

protected:
    void onHideStart();
    void onHideProgress();
    void onHideCompleted();
    void onShowStart();
    void onShowProgress();
    void onShowCompleted();

    RG_Screen* oldScreen_ = nullptr;
    RG_Screen* newScreen_ = nullptr;
    std::shared_ptr<platform::Timeline> root_;
    double hideDuration_;
    double showDuration_;
    double showDelay_;

private:
    void phase(const char* event, const Callback& callback);

    Callback hideStart_, hideCompleted_, hideProgress_, showProgress_, showStart_, showCompleted_;
};
