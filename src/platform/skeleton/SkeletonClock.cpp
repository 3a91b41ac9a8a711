/*
 * Steps a list of armatures it does not own. Membership is recorded twice, in armatures_ and in
 * each armature's clock_, and both must change together. Event listeners may add, remove or clear
 * during a step, so while advancing_ is above 0 entries are only nulled, and the outermost step
 * compacts the list.
 */
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>

#include "platform/skeleton/Armature.h"

namespace platform {

SkeletonClock::~SkeletonClock() {
    // Resets clock_ in the armatures left, whose destructors would otherwise call into a dead
    // clock.
    clear();
}

SkeletonClock& SkeletonClock::shared() {
    static SkeletonClock clock;
    return clock;
}

void SkeletonClock::add(Armature& armature) {
    if (armature.clock_ == this) {
        return;
    }
    if (armature.clock_ != nullptr) {
        armature.clock_->remove(armature);
    }
    armatures_.push_back(&armature);
    armature.clock_ = this;
}

void SkeletonClock::remove(Armature& armature) {
    if (armature.clock_ != this) {
        return;
    }
    armature.clock_ = nullptr;
    auto found = std::find(armatures_.begin(), armatures_.end(), &armature);
    if (found == armatures_.end()) {
        return;
    }
    // Erasing during a step would shift the later entries down and make the running loop skip one.
    if (advancing_ > 0) {
        *found = nullptr;
    } else {
        armatures_.erase(found);
    }
}

bool SkeletonClock::contains(const Armature& armature) const {
    return armature.clock_ == this;
}

std::size_t SkeletonClock::size() const {
    return static_cast<std::size_t>(
        std::count_if(armatures_.begin(), armatures_.end(), [](const Armature* a) { return a != nullptr; }));
}

void SkeletonClock::advanceTime(double seconds) {
    // A count, not a flag, because a listener may step the clock again; the inner step must not
    // compact the list under the outer one.
    ++advancing_;
    // Armatures added during the step wait for the next one.
    const std::size_t count = armatures_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Armature* armature = armatures_[i]) {
            armature->advanceTime(seconds);
        }
    }
    if (--advancing_ == 0) {
        std::erase(armatures_, nullptr);
    }
}

void SkeletonClock::advanceToNow(const Clock& clock) {
    std::int64_t now = clock.milliseconds();
    // A clock that runs backwards counts as no time passed, and its new reading becomes the base
    // for the next call.
    std::int64_t elapsed = lastMs_ ? std::max<std::int64_t>(0, now - *lastMs_) : 0;
    lastMs_ = now;
    if (elapsed > 0) {
        advanceTime(static_cast<double>(elapsed) / 1000.0);
    }
}

void SkeletonClock::clear() {
    for (Armature*& armature : armatures_) {
        if (armature != nullptr) {
            armature->clock_ = nullptr;
            if (advancing_ > 0) {
                armature = nullptr;
            }
        }
    }
    if (advancing_ == 0) {
        armatures_.clear();
    }
    lastMs_.reset();
}

}  // namespace platform
