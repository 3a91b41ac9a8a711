#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"

namespace platform {

/// Where a piece goes on a timeline.
struct Position {
    enum class Kind : std::uint8_t { At, AfterEnd, WithPrevious } kind = Kind::AfterEnd;
    double seconds = 0;

    /// At an absolute time of the timeline.
    static Position at(double seconds) { return {Kind::At, seconds}; }
    /// Relative to the end of what the timeline holds; a negative offset overlaps it.
    static Position end(double offset = 0) { return {Kind::AfterEnd, offset}; }
    /// Relative to the start of the piece added last (0 on an empty timeline).
    static Position withPrevious(double offset = 0) { return {Kind::WithPrevious, offset}; }
};

/// Tweens, timelines and calls placed in time. Its duration is the end of its last piece.
/// Adding a piece moves it out of its old parent or animator. When a piece would start
/// before 0, every piece moves later by the same amount so that the earliest starts at 0.
/// A piece appended to a timeline that has reached its end starts as soon as the timeline
/// plays on. Pieces that are paused are skipped. Repeats run forwards.
class Timeline final : public Animation {
public:
    /// A new timeline; unless paused, it plays at once on the shared animator.
    static std::shared_ptr<Timeline> create(bool paused = false);

    Timeline& add(std::shared_ptr<Animation> piece, Position position = Position::end());
    /// A call at the position: a piece of no duration whose completion runs `call`.
    Timeline& call(std::function<void()> call, Position position = Position::end());
    /// Takes a piece out; nothing happens when it is not here.
    void remove(Animation& piece);
    void clear();

    std::size_t size() const;
    /// When the piece starts on this timeline's run, or -1 when it is not here.
    double startOf(const Animation& piece) const;
    /// Whether anything inside, at any depth, is active now.
    bool hasActive() const;

    double duration() const override;

    struct Private;
    explicit Timeline(const Private&);
    ~Timeline() override;

protected:
    void renderRun(double runTime, bool suppress, bool restarted) override;
    double nextEventInRun(double runTime) const override;
    void resetChildren() override;
    bool hasCallbacks() const override;

private:
    friend class Animation;
    void drop(Animation& piece);
    void compact();
    /// Forgets the duration known of this timeline and of every timeline around it, after a
    /// piece inside came, went or changed its length.
    void forgetDuration();

    /// Pieces in the order they were added; a removed piece leaves a null until the
    /// outermost render is over.
    std::vector<std::shared_ptr<Animation>> pieces_;
    Animation* last_ = nullptr;
    int rendering_ = 0;
    bool needsCompact_ = false;
    /// The duration, summed over the pieces once and kept until one of them changes: each frame
    /// asks it of every timeline at every depth.
    mutable double duration_ = 0;
    mutable bool durationKnown_ = false;
};

}  // namespace platform
