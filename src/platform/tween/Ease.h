#pragma once

#include <cstdint>

namespace platform {

/// The shapes of motion. "In" starts slowly, "Out" ends slowly, "InOut" does both.
enum class Ease : std::uint8_t {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,   ///< Pulls back a little before it moves.
    BackOut,  ///< Overshoots a little and settles.
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The eased progress for a linear progress `t` in [0, 1]: 0 at 0 and 1 at 1, possibly
/// outside [0, 1] in between (back and elastic eases).
double applyEase(Ease ease, double t);

}  // namespace platform
