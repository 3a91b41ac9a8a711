#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Clock.h"

namespace platform {

class Armature;

/// The clock that moves armatures: what is added to it advances at every step. The frame
/// loop steps the shared one by the real time that passed, measured by the clock itself, so
/// neither a paused game nor a time scale slows the celebrations down. Armatures are not
/// owned; one leaves its clock when it is destroyed.
class SkeletonClock {
public:
    SkeletonClock() = default;
    SkeletonClock(const SkeletonClock&) = delete;
    SkeletonClock& operator=(const SkeletonClock&) = delete;
    ~SkeletonClock();

    static SkeletonClock& shared();

    /// Adding an armature twice adds it once; an armature on another clock moves here.
    void add(Armature& armature);
    void remove(Armature& armature);
    bool contains(const Armature& armature) const;
    std::size_t size() const;

    /// Advances every armature that was on the clock when the call began and is still on it.
    void advanceTime(double seconds);
    /// Advances by the time `clock` has moved since the previous call; the first call only
    /// takes its reading.
    void advanceToNow(const Clock& clock);

    /// Lets every armature go and forgets the last reading.
    void clear();

private:
    std::vector<Armature*> armatures_;  ///< A removed entry is null until the step is over.
    std::optional<std::int64_t> lastMs_;
    int advancing_ = 0;
};

}  // namespace platform
