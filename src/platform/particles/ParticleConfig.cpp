#include "platform/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& why) {
    throw std::invalid_argument("invalid particle configuration: " + why);
}

struct NumberField {
    const char* name;
    float ParticleConfig::*field;
};
// The plain numbers of the document, a table so that reading them is one loop.
constexpr NumberField kNumbers[] = {
    {"lifespan", &ParticleConfig::lifespan},
    {"lifespanVariance", &ParticleConfig::lifespanVariance},
    {"emissionRate", &ParticleConfig::emissionRate},
    {"sourceVarianceX", &ParticleConfig::sourceVarianceX},
    {"sourceVarianceY", &ParticleConfig::sourceVarianceY},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"gravityX", &ParticleConfig::gravityX},
    {"gravityY", &ParticleConfig::gravityY},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"radialAccelerationVariance", &ParticleConfig::radialAccelerationVariance},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"tangentialAccelerationVariance", &ParticleConfig::tangentialAccelerationVariance},
    {"startSize", &ParticleConfig::startSize},
    {"startSizeVariance", &ParticleConfig::startSizeVariance},
    {"endSize", &ParticleConfig::endSize},
    {"endSizeVariance", &ParticleConfig::endSizeVariance},
    {"startSpin", &ParticleConfig::startSpin},
    {"startSpinVariance", &ParticleConfig::startSpinVariance},
    {"endSpin", &ParticleConfig::endSpin},
    {"endSpinVariance", &ParticleConfig::endSpinVariance},
};

struct ColorField {
    const char* name;
    ParticleColor ParticleConfig::*field;
};
constexpr ColorField kColors[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"endColor", &ParticleConfig::endColor},
    {"endColorVariance", &ParticleConfig::endColorVariance},
};

ParticleColor colorOf(std::string_view text, const char* name) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    std::uint32_t argb = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), argb, 16);
    if (text.size() != 8 || error != std::errc() || end != text.data() + text.size()) {
        fail(std::string(name) + " is not an AARRGGBB colour");
    }
    auto channel = [argb](int shift) {
        return static_cast<float>((argb >> shift) & 0xFF) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) {
        return emissionRate;
    }
    return lifespan > 0 ? static_cast<float>(maxParticles) / lifespan : 0;
}

ParticleConfig parseParticleConfig(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        fail("not well-formed XML");
    }
    pugi::xml_node node = doc.child("particleEmitter");
    if (!node) {
        fail("no <particleEmitter> element");
    }
    ParticleConfig config;
    config.maxParticles = node.attribute("maxParticles").as_int(config.maxParticles);
    if (config.maxParticles < 0) {
        fail("maxParticles below 0");
    }
    if (pugi::xml_attribute blend = node.attribute("blend")) {
        std::string_view mode = blend.value();
        if (mode == "add") {
            config.blend = BlendMode::Add;
        } else if (mode != "normal") {
            fail("blend is neither \"add\" nor \"normal\"");
        }
    }
    for (const NumberField& f : kNumbers) {
        if (pugi::xml_attribute a = node.attribute(f.name)) {
            config.*f.field = a.as_float(config.*f.field);
        }
    }
    for (const ColorField& f : kColors) {
        if (pugi::xml_attribute a = node.attribute(f.name)) {
            config.*f.field = colorOf(a.value(), f.name);
        }
    }
    return config;
}

}  // namespace platform
