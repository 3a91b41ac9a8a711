#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

namespace platform {

class DisplayObject;

/// The properties of a display object that a tween can move. Scale moves both scales;
/// Color is the tint, tweened channel by channel.
enum class Property : std::uint8_t { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, PivotX, PivotY, Color };

/// One property and the value it goes to (or comes from). A relative change adds `value`
/// to the property as it stands when the tween begins ("+=").
struct PropertyValue {
    Property property;
    double value;
    bool relative = false;

    static PropertyValue by(Property property, double delta) { return {property, delta, true}; }
};

/// Moves properties, or one value through a setter, over a duration with an ease. Start
/// values are read when the tween first begins (after its delay) and kept across restarts.
/// A tween of a display object dies with it: once the object is destroyed the tween does
/// nothing, callbacks included. A new tween plays at once on the shared animator unless it is
/// paused or added to a timeline.
class Tween final : public Animation {
public:
    static constexpr Ease DefaultEase = Ease::QuadOut;

    /// From the current values to the given ones.
    static std::shared_ptr<Tween> to(DisplayObject& target, double seconds,
                                     std::initializer_list<PropertyValue> to, Ease ease = DefaultEase);
    /// From the given values to the current ones.
    static std::shared_ptr<Tween> from(DisplayObject& target, double seconds,
                                       std::initializer_list<PropertyValue> from, Ease ease = DefaultEase);
    static std::shared_ptr<Tween> fromTo(DisplayObject& target, double seconds,
                                         std::initializer_list<PropertyValue> from,
                                         std::initializer_list<PropertyValue> to, Ease ease = DefaultEase);
    /// As above with lists built at run time.
    static std::shared_ptr<Tween> fromTo(DisplayObject& target, double seconds,
                                         const std::vector<PropertyValue>& from,
                                         const std::vector<PropertyValue>& to, Ease ease = DefaultEase);

    /// A value from `from` to `to`, handed to `set` at every step.
    static std::shared_ptr<Tween> value(std::function<void(double)> set, double from, double to,
                                        double seconds, Ease ease = DefaultEase);
    /// A value from what `get` answers when the tween begins, by `delta`.
    static std::shared_ptr<Tween> valueBy(std::function<double()> get, std::function<void(double)> set,
                                          double delta, double seconds, Ease ease = DefaultEase);
    /// A value from what `get` answers when the tween begins, to `to`.
    static std::shared_ptr<Tween> valueTo(std::function<double()> get, std::function<void(double)> set,
                                          double to, double seconds, Ease ease = DefaultEase);

    /// A flick: the value leaves at `velocity` (units per second) and slows down at
    /// `resistance` (units per second squared) to rest within [min, max]; a value that
    /// starts outside the bounds, or would come to rest outside them, eases back to the
    /// nearer bound. The duration follows from the speed, so that the motion starts at
    /// about the given velocity.
    static std::shared_ptr<Tween> throwValue(std::function<double()> get, std::function<void(double)> set,
                                             double velocity, double min, double max, double resistance = 500,
                                             Ease ease = Ease::QuintOut);

    /// Nothing but a delay and its completion: `call` runs `seconds` after it starts.
    static std::shared_ptr<Tween> delayedCall(double seconds, std::function<void()> call);

    double duration() const override { return duration_; }
    Ease ease() const { return ease_; }
    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }

    /// The object whose properties it moves, or null (value tweens, or once the object is gone).
    DisplayObject* target() const;

    /// Use the factories above.
    struct Private;
    Tween(const Private&, double seconds, Ease ease);

protected:
    void init() override;
    void renderRun(double runTime, bool suppress, bool restarted) override;

private:
    struct Channel {
        Property property;
        double from = 0, to = 0;
        bool hasFrom = false, hasTo = false, relative = false;
        double start = 0, end = 0;  ///< Resolved at init.
    };
    static std::shared_ptr<Tween> make(double seconds, Ease ease);
    void attach(DisplayObject& target);
    Channel& channel(Property p);

    double duration_;
    Ease ease_;
    DisplayObject* target_ = nullptr;
    std::weak_ptr<void> targetLife_;
    std::vector<Channel> channels_;
    // Value tweens.
    std::function<double()> get_;
    std::function<void(double)> set_;
    double valueFrom_ = 0, valueTo_ = 0, valueStart_ = 0, valueEnd_ = 0;
    enum class ValueMode : std::uint8_t { None, FromTo, By, To, Throw } mode_ = ValueMode::None;
    double throwVelocity_ = 0, throwMin_ = 0, throwMax_ = 0, throwResistance_ = 0;
};

}  // namespace platform
