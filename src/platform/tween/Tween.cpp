/*
 * Builds tweens that move either properties of a display object, one channel for each property, or
 * a single number handed to a setter. The factories only record what was asked for and put the
 * tween on the shared animator. init() later turns that into start and end values, and renderRun()
 * blends between them with the eased progress. A throw is different: its ends are worked out at
 * creation, because its length depends on them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Animator.h"

namespace platform {

struct Tween::Private {};

// A negative length becomes 0, which renderRun() treats as already at the end.
Tween::Tween(const Private&, double seconds, Ease ease) : duration_(std::max(0.0, seconds)), ease_(ease) {}

std::shared_ptr<Tween> Tween::make(double seconds, Ease ease) {
    auto tween = std::make_shared<Tween>(Private{}, seconds, ease);
    // The tween is listed before the factory has filled it in. That works because it first renders
    // when the animator is advanced.
    Animator::shared().add(tween);
    return tween;
}

// The raw pointer is only good while targetLife_ has not expired, so read it through target(). The
// tie also silences the callbacks once the object is gone.
void Tween::attach(DisplayObject& target) {
    target_ = &target;
    targetLife_ = target.life();
    tie(targetLife_);
}

DisplayObject* Tween::target() const {
    return targetLife_.expired() ? nullptr : target_;
}

// Finds or creates the channel, so that a from and a to value for the same property meet in one
// entry. Use the returned reference before asking for another channel, since adding one may move
// the entries.
Tween::Channel& Tween::channel(Property p) {
    for (Channel& c : channels_) {
        if (c.property == p) {
            return c;
        }
    }
    channels_.push_back(Channel{p});
    return channels_.back();
}

std::shared_ptr<Tween> Tween::to(DisplayObject& target, double seconds,
                                 std::initializer_list<PropertyValue> to, Ease ease) {
    // With no from values, init() starts each channel at what the target has when the first run
    // begins. from() is the reverse: the current value becomes the end.
    return fromTo(target, seconds, std::vector<PropertyValue>{}, std::vector<PropertyValue>(to), ease);
}

std::shared_ptr<Tween> Tween::from(DisplayObject& target, double seconds,
                                   std::initializer_list<PropertyValue> from, Ease ease) {
    return fromTo(target, seconds, std::vector<PropertyValue>(from), std::vector<PropertyValue>{}, ease);
}

std::shared_ptr<Tween> Tween::fromTo(DisplayObject& target, double seconds,
                                     std::initializer_list<PropertyValue> from,
                                     std::initializer_list<PropertyValue> to, Ease ease) {
    return fromTo(target, seconds, std::vector<PropertyValue>(from), std::vector<PropertyValue>(to), ease);
}

std::shared_ptr<Tween> Tween::fromTo(DisplayObject& target, double seconds,
                                     const std::vector<PropertyValue>& from,
                                     const std::vector<PropertyValue>& to, Ease ease) {
    auto tween = make(seconds, ease);
    tween->attach(target);
    for (const PropertyValue& v : from) {
        Channel& c = tween->channel(v.property);
        c.from = v.value;
        c.hasFrom = true;
    }
    for (const PropertyValue& v : to) {
        Channel& c = tween->channel(v.property);
        c.to = v.value;
        c.hasTo = true;
        c.relative = v.relative;
    }
    return tween;
}

std::shared_ptr<Tween> Tween::value(std::function<void(double)> set, double from, double to, double seconds,
                                    Ease ease) {
    auto tween = make(seconds, ease);
    tween->set_ = std::move(set);
    tween->valueFrom_ = from;
    tween->valueTo_ = to;
    tween->mode_ = ValueMode::FromTo;
    return tween;
}

std::shared_ptr<Tween> Tween::valueBy(std::function<double()> get, std::function<void(double)> set,
                                      double delta, double seconds, Ease ease) {
    auto tween = make(seconds, ease);
    tween->get_ = std::move(get);
    tween->set_ = std::move(set);
    // Holds the distance here, not the destination; init() adds it to the value read at the start.
    tween->valueTo_ = delta;
    tween->mode_ = ValueMode::By;
    return tween;
}

std::shared_ptr<Tween> Tween::valueTo(std::function<double()> get, std::function<void(double)> set, double to,
                                      double seconds, Ease ease) {
    auto tween = make(seconds, ease);
    tween->get_ = std::move(get);
    tween->set_ = std::move(set);
    tween->valueTo_ = to;
    tween->mode_ = ValueMode::To;
    return tween;
}

std::shared_ptr<Tween> Tween::throwValue(std::function<double()> get, std::function<void(double)> set,
                                         double velocity, double min, double max, double resistance,
                                         Ease ease) {
    // The shortest and longest flick, in seconds: a return to the bounds should be seen,
    // and a hard flick should not coast for ever.
    constexpr double MinSeconds = 0.25;
    constexpr double MaxSeconds = 2.5;
    // std::clamp() needs its bounds in order.
    if (min > max) {
        std::swap(min, max);
    }
    // Keeps the division below away from zero and from a negative resistance, which would turn the
    // motion around.
    resistance = std::max(resistance, 1.0);
    // Has to be read before `get` is moved into the tween.
    double start = get ? get() : 0;
    // The stopping distance v^2 / (2a), with the sign of the velocity kept. A velocity of -1000
    // and a resistance of 1000 give -500.
    double coast = velocity * std::abs(velocity) / (2 * resistance);
    double end = std::clamp(start + coast, min, max);
    double distance = std::abs(end - start);
    // The ease's slope at its start turns the distance into the time that makes the motion
    // leave at the given speed.
    constexpr double Probe = 1e-4;
    // QuadOut has a slope of about 2 here. A distance of 500 at speed 1000 then takes 500 * 2 /
    // 1000 = 1 second. When the clamp below changes the time, the motion no longer leaves at
    // exactly the given speed.
    double slope = applyEase(ease, Probe) / Probe;
    double seconds = 0;
    if (distance > 0) {
        // Without a velocity there is still a way to go when the start lies outside the bounds.
        // Using the distance as speed cancels it out, so the slope alone sets the time.
        double speed = std::abs(velocity) > 0 ? std::abs(velocity) : distance;
        seconds = std::clamp(distance * slope / speed, MinSeconds, MaxSeconds);
    }
    auto tween = make(seconds, ease);
    tween->get_ = std::move(get);
    tween->set_ = std::move(set);
    tween->valueStart_ = start;
    tween->valueEnd_ = end;
    tween->mode_ = ValueMode::Throw;
    return tween;
}

std::shared_ptr<Tween> Tween::delayedCall(double seconds, std::function<void()> call) {
    // Has no length of its own: the delay does the waiting and the completion makes the call.
    auto tween = make(0, Ease::Linear);
    tween->setDelay(seconds);
    tween->onComplete(std::move(call));
    return tween;
}

namespace {
double read(const DisplayObject& o, Property p) {
    switch (p) {
        case Property::X:
            return o.x();
        case Property::Y:
            return o.y();
        case Property::ScaleX:
        // A uniform scale is read from the x axis alone, so a target with uneven scales starts
        // from its x value.
        case Property::Scale:
            return o.scaleX();
        case Property::ScaleY:
            return o.scaleY();
        case Property::Rotation:
            return o.rotation();
        case Property::Alpha:
            return o.alpha();
        case Property::PivotX:
            return o.pivotX();
        case Property::PivotY:
            return o.pivotY();
        case Property::Color:
            return o.color();
    }
    return 0;
}

// Blends the three low bytes separately, since blending the packed number would carry from one
// into the next. From 0x000000 to 0xFF8000 at k = 0.5 the result is 0x804000. Back and elastic
// eases take k outside [0, 1], hence the clamp. Bits above the low 24 come out as 0.
std::uint32_t mixColor(double from, double to, double k) {
    auto a = static_cast<std::uint32_t>(from);
    auto b = static_cast<std::uint32_t>(to);
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        double ca = (a >> shift) & 0xFF;
        double cb = (b >> shift) & 0xFF;
        auto c = static_cast<std::uint32_t>(std::clamp(std::lround(ca + (cb - ca) * k), 0L, 255L));
        out |= c << shift;
    }
    return out;
}

void write(DisplayObject& o, Property p, double v) {
    auto f = static_cast<float>(v);
    switch (p) {
        case Property::X:
            o.setX(f);
            break;
        case Property::Y:
            o.setY(f);
            break;
        case Property::ScaleX:
            o.setScaleX(f);
            break;
        case Property::ScaleY:
            o.setScaleY(f);
            break;
        case Property::Scale:
            o.setScale(f);
            break;
        case Property::Rotation:
            o.setRotation(f);
            break;
        case Property::Alpha:
            o.setAlpha(f);
            break;
        case Property::PivotX:
            o.setPivotX(f);
            break;
        case Property::PivotY:
            o.setPivotY(f);
            break;
        case Property::Color:
            break;  // Channels are mixed separately.
    }
}
}  // namespace

void Tween::init() {
    if (DisplayObject* t = target()) {
        for (Channel& c : channels_) {
            // Read even when a from value is given, because a relative or absent end is based on
            // it. With x at 100, a from of 10 and a relative to of 50, the channel runs from 10 to
            // 150.
            double current = read(*t, c.property);
            c.start = c.hasFrom ? c.from : current;
            if (!c.hasTo) {
                // Colors are left out of relative moves: adding packed values would carry between
                // components, as in 0x0000FF + 1 = 0x000100. Their value is taken as the end
                // itself.
                c.end = current;
            } else if (c.relative && c.property != Property::Color) {
                c.end = current + c.to;
            } else {
                c.end = c.to;
            }
        }
    }
    switch (mode_) {
        case ValueMode::FromTo:
            valueStart_ = valueFrom_;
            valueEnd_ = valueTo_;
            break;
        case ValueMode::By:
            valueStart_ = get_ ? get_() : 0;
            valueEnd_ = valueStart_ + valueTo_;
            break;
        case ValueMode::To:
            valueStart_ = get_ ? get_() : 0;
            valueEnd_ = valueTo_;
            break;
        case ValueMode::None:
        // throwValue() has already set both ends, and they must not be overwritten here.
        case ValueMode::Throw:
            break;
    }
}

void Tween::renderRun(double runTime, bool /*suppress*/, bool /*restarted*/) {
    // A tween without length goes straight to its end values instead of dividing by zero.
    double progress = duration_ > 0 ? runTime / duration_ : 1;
    double k = applyEase(ease_, progress);
    if (DisplayObject* t = target()) {
        for (const Channel& c : channels_) {
            if (c.property == Property::Color) {
                t->setColor(mixColor(c.start, c.end, k));
            } else {
                // k may lie outside [0, 1], so values can pass their end for a while: from 0 to
                // 100 with k = 1.1 writes 110.
                write(*t, c.property, c.start + (c.end - c.start) * k);
            }
        }
    }
    if (mode_ != ValueMode::None && set_) {
        set_(valueStart_ + (valueEnd_ - valueStart_) * k);
    }
}

}  // namespace platform
