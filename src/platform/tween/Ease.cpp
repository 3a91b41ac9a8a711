/*
 * Maps linear progress to eased progress and keeps no state. applyEase() settles both ends itself
 * and picks a formula for what lies between. Circ, back, elastic and bounce are written in one
 * direction and turned around as 1 - f(1 - t) for the other, and each in-out form is built by
 * inOut() from the "in" form.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double Pi = std::numbers::pi;
// The overshoot of the back eases: about 10 percent.
constexpr double BackOvershoot = 1.70158;

double power(double t, int n) {
    return std::pow(t, n);
}
// Four parabolas that meet at height 1, which works because n = d * d. The first ends at 7.5625 *
// (1 / 2.75)^2 = 1; the second dips to 0.75 at t = 1.5 / 2.75 and is back at 0.25 + 0.75 = 1 at t
// = 2 / 2.75. Changing one constant alone makes the curve jump.
double bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// Starts at sin(-Pi / 2) + 1 = 0, but at t = 1 it gives 0.5 / 1024 + 1, about 1.0005. The exact 1
// at the end comes from the check in applyEase().
double elasticOut(double t) {
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * Pi / 3)) + 1;
}
// The in-out shape of an ease given by its "in" form.
template <class In>
double inOut(double t, In in) {
    // For a square, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

double applyEase(Ease ease, double t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    auto polyIn = [](int n) {
        return [n](double x) {
            return power(x, n);
        };
    };
    auto polyOut = [](double x, int n) {
        return 1 - power(1 - x, n);
    };
    auto sineIn = [](double x) {
        return 1 - std::cos(x * Pi / 2);
    };
    auto circIn = [](double x) {
        return 1 - std::sqrt(1 - x * x);
    };
    // Negative while x is below 1.70158 / 2.70158, about 0.63: that is the pull back.
    auto backIn = [](double x) {
        return x * x * ((BackOvershoot + 1) * x - BackOvershoot);
    };
    auto elasticIn = [](double x) {
        return 1 - elasticOut(1 - x);
    };
    auto bounceIn = [](double x) {
        return 1 - bounceOut(1 - x);
    };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return power(t, 2);
        case Ease::QuadOut:
            return polyOut(t, 2);
        case Ease::QuadInOut:
            return inOut(t, polyIn(2));
        case Ease::CubicIn:
            return power(t, 3);
        case Ease::CubicOut:
            return polyOut(t, 3);
        case Ease::CubicInOut:
            return inOut(t, polyIn(3));
        case Ease::QuartIn:
            return power(t, 4);
        case Ease::QuartOut:
            return polyOut(t, 4);
        case Ease::QuartInOut:
            return inOut(t, polyIn(4));
        case Ease::QuintIn:
            return power(t, 5);
        case Ease::QuintOut:
            return polyOut(t, 5);
        case Ease::QuintInOut:
            return inOut(t, polyIn(5));
        case Ease::SineIn:
            return sineIn(t);
        case Ease::SineOut:
            return std::sin(t * Pi / 2);
        case Ease::SineInOut:
            return inOut(t, sineIn);
        case Ease::CircIn:
            return circIn(t);
        case Ease::CircOut:
            return 1 - circIn(1 - t);
        case Ease::CircInOut:
            return inOut(t, circIn);
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            return 1 - backIn(1 - t);
        case Ease::BackInOut:
            return inOut(t, backIn);
        case Ease::ElasticIn:
            return elasticIn(t);
        case Ease::ElasticOut:
            return elasticOut(t);
        case Ease::ElasticInOut:
            return inOut(t, elasticIn);
        case Ease::BounceIn:
            return bounceIn(t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            return inOut(t, bounceIn);
    }
    // Reached only by a value that is none of the enumerators; it moves linearly.
    return t;
}

}  // namespace platform
