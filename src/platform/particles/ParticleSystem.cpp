#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

std::uint32_t packed(const ParticleColor& c) {
    auto channel = [](float v, int shift) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)) << shift;
    };
    return channel(c.a, 24) | channel(c.r, 16) | channel(c.g, 8) | channel(c.b, 0);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, Texture texture, Random& random)
    : config_(config), texture_(std::move(texture)), random_(random) {
    auto max = static_cast<std::size_t>(std::max(0, config_.maxParticles));
    particles_.resize(max);
    vertices_.reserve(max * 6);
    setBlendMode(config_.blend);
}

ParticleSystem::ParticleSystem(std::string_view configXml, Texture texture, Random& random)
    : ParticleSystem(parseParticleConfig(configXml), std::move(texture), random) {}

void ParticleSystem::start(double seconds) {
    emitting_ = seconds > 0;
    emitTimeLeft_ = seconds;
    completionDue_ = false;
}

void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    emitCarry_ = 0;
    if (clearParticles) {
        clear();
        completionDue_ = false;
    } else {
        completionDue_ = true;
    }
}

void ParticleSystem::clear() {
    count_ = 0;
}

float ParticleSystem::spread(float value, float variance) {
    if (variance == 0) {
        return value;
    }
    return value + variance * static_cast<float>(random_.next() * 2.0 - 1.0);
}

void ParticleSystem::spawn(Particle& p) {
    const ParticleConfig& c = config_;
    p.life = std::max(0.001f, spread(c.lifespan, c.lifespanVariance));
    p.age = 0;
    p.x = spread(emitterX_, c.sourceVarianceX);
    p.y = spread(emitterY_, c.sourceVarianceY);
    p.startX = emitterX_;
    p.startY = emitterY_;
    float angle = spread(c.angle, c.angleVariance) * kRadiansPerDegree;
    float speed = spread(c.speed, c.speedVariance);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.radial = spread(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangential = spread(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    p.sizeDelta = (std::max(0.0f, spread(c.endSize, c.endSizeVariance)) - p.size) / p.life;
    p.spin = spread(c.startSpin, c.startSpinVariance);
    p.spinDelta = (spread(c.endSpin, c.endSpinVariance) - p.spin) / p.life;
    auto colorSpread = [this](const ParticleColor& v, const ParticleColor& var) {
        return ParticleColor{spread(v.a, var.a), spread(v.r, var.r), spread(v.g, var.g), spread(v.b, var.b)};
    };
    p.color = colorSpread(c.startColor, c.startColorVariance);
    ParticleColor end = colorSpread(c.endColor, c.endColorVariance);
    p.colorDelta = {(end.a - p.color.a) / p.life, (end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life,
                    (end.b - p.color.b) / p.life};
}

void ParticleSystem::advanceTime(double seconds) {
    if (!(seconds > 0)) {
        return;
    }
    const auto dt = static_cast<float>(seconds);
    // Age and move the living; a dead particle takes the place of the last one.
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            p = particles_[--count_];
            continue;
        }
        float dx = p.x - p.startX;
        float dy = p.y - p.startY;
        float distance = std::sqrt(dx * dx + dy * dy);
        float rx = distance > 0 ? dx / distance : 0;
        float ry = distance > 0 ? dy / distance : 0;
        float ax = config_.gravityX + rx * p.radial - ry * p.tangential;
        float ay = config_.gravityY + ry * p.radial + rx * p.tangential;
        p.vx += ax * dt;
        p.vy += ay * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color.a += p.colorDelta.a * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        ++i;
    }

    if (emitting_) {
        double emitFor = std::min(seconds, emitTimeLeft_);
        emitTimeLeft_ -= seconds;
        emitCarry_ += emitFor * config_.effectiveEmissionRate();
        while (emitCarry_ >= 1 && count_ < particles_.size()) {
            spawn(particles_[count_++]);
            emitCarry_ -= 1;
        }
        // A full pool skips what it could not emit rather than bursting later.
        emitCarry_ = std::min(emitCarry_, 1.0);
        if (emitTimeLeft_ <= 0) {
            emitting_ = false;
            emitCarry_ = 0;
            completionDue_ = true;
        }
    }

    if (completionDue_ && count_ == 0) {
        completionDue_ = false;
        dispatchEventWith(std::string(ParticleEvent::Complete));
    }
}

Rect ParticleSystem::localBounds() const {
    if (count_ == 0) {
        return {emitterX_, emitterY_, 0, 0};
    }
    float left = particles_[0].x, top = particles_[0].y, right = left, bottom = top;
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        float half = p.size / 2;
        left = std::min(left, p.x - half);
        top = std::min(top, p.y - half);
        right = std::max(right, p.x + half);
        bottom = std::max(bottom, p.y + half);
    }
    return {left, top, right - left, bottom - top};
}

void ParticleSystem::draw(FrameBuilder& builder, const RenderState& state) const {
    if (count_ == 0 || !texture_.valid()) {
        return;
    }
    // The texture's aspect is kept; `size` is the particle's width.
    float aspect = texture_.width() > 0 ? texture_.height() / texture_.width() : 1;
    vertices_.clear();
    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        float hw = p.size / 2;
        float hh = hw * aspect;
        float radians = p.spin * kRadiansPerDegree;
        float cos = std::cos(radians);
        float sin = std::sin(radians);
        auto corner = [&](float lx, float ly, float u, float v) {
            return Vertex{p.x + lx * cos - ly * sin, p.y + lx * sin + ly * cos, u, v, packed(p.color)};
        };
        Vertex tl = corner(-hw, -hh, texture_.u0(), texture_.v0());
        Vertex tr = corner(hw, -hh, texture_.u1(), texture_.v0());
        Vertex bl = corner(-hw, hh, texture_.u0(), texture_.v1());
        Vertex br = corner(hw, hh, texture_.u1(), texture_.v1());
        vertices_.insert(vertices_.end(), {tl, tr, bl, tr, br, bl});
    }
    builder.addTriangles(state, texture_.id(), vertices_);
}

}  // namespace platform
