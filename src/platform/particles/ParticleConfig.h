#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/Painter.h"

namespace platform {

/// A colour with its spread, as straight-alpha channels in [0, 1].
struct ParticleColor {
    float a = 1, r = 1, g = 1, b = 1;
};

/// How an emitter sends out its particles. Read from a document of one element whose
/// attributes are the fields below, each optional:
///
///   <particleEmitter maxParticles="120" blend="add" lifespan="1.2" lifespanVariance="0.4"
///       emissionRate="100" sourceVarianceX="20" sourceVarianceY="0" angle="-90" angleVariance="20"
///       speed="120" speedVariance="30" gravityX="0" gravityY="150"
///       radialAcceleration="0" radialAccelerationVariance="0"
///       tangentialAcceleration="0" tangentialAccelerationVariance="0"
///       startSize="12" startSizeVariance="4" endSize="2" endSizeVariance="0"
///       startSpin="0" startSpinVariance="0" endSpin="360" endSpinVariance="0"
///       startColor="FFFFFFFF" startColorVariance="00000000" endColor="00FFFFFF"
///       endColorVariance="00000000"/>
///
/// Units: seconds, points, points per second (speeds), points per second squared
/// (accelerations) and degrees, clockwise from the x axis (so -90 points up). A variance
/// spreads its value evenly by up to that much either way. Colours are AARRGGBB in hex; a
/// particle's colour runs from its start to its end colour over its life, as do its size and spin.
struct ParticleConfig {
    int maxParticles = 100;
    BlendMode blend = BlendMode::Normal;
    float lifespan = 1, lifespanVariance = 0;
    /// Particles per second; 0 means maxParticles over the lifespan, a steady full pool.
    float emissionRate = 0;
    float sourceVarianceX = 0, sourceVarianceY = 0;
    float angle = -90, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = 16, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};

    /// The rate actually used, in particles per second.
    float effectiveEmissionRate() const;
};

/// Throws std::invalid_argument "invalid particle configuration: ..." naming the first fault.
ParticleConfig parseParticleConfig(std::string_view xml);

}  // namespace platform
