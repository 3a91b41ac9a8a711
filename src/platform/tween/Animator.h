#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"

namespace platform {

/// Something that moves with time on its own: particle systems, skeleton clocks.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// A clock that the caller advances: it runs the animations played on it (and keeps them
/// alive until they finish, pause or are killed), delayed calls and animatables. There is no
/// real time here: the frame loop hands in the seconds, tests step them by hand.
///
/// `shared()` is the tween ticker, on which new tweens and timelines play; the stage owns
/// a second one, the display list's animation clock.
class Animator {
public:
    Animator() = default;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator();

    static Animator& shared();

    /// Advances everything that was playing when the call began by `seconds`. Animations
    /// started during the step begin at the next.
    void advance(double seconds);

    /// Plays the animation here, taking it out of any parent.
    void add(std::shared_ptr<Animation> animation);
    void remove(Animation& animation);
    bool contains(const Animation& animation) const;

    /// Runs `call` after `seconds`; kill the answer to cancel it.
    std::shared_ptr<Animation> delayedCall(double seconds, std::function<void()> call);

    /// Animatables are not owned; one must remove itself before it is destroyed.
    void add(Animatable& animatable);
    void remove(Animatable& animatable);

    /// Drops every animation and animatable (at the end of a run, or between tests).
    void clear();
    std::size_t size() const;

private:
    friend class Animation;
    void detach(Animation& animation);
    void compact();

    std::vector<std::shared_ptr<Animation>> animations_;
    std::vector<Animatable*> animatables_;
    int advancing_ = 0;
    bool needsCompact_ = false;
};

}  // namespace platform
