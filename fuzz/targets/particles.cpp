// Particle emitter configurations of the themes: any emitter they describe runs and draws.

#include "FuzzTarget.h"
#include "platform/base/Clock.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "support/StubPainter.h"

namespace {

// The same numbers every run, so that a finding replays.
class SteppedRandom final : public platform::Random {
public:
    double next() override {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state_ = 1;
};

// The pool is as large as the document says; a bigger one than any theme uses is not run,
// since its cost says nothing about the code.
constexpr int kLargestPoolRun = 2000;

}  // namespace

FUZZ_TARGET(particles) {
    platform::ParticleConfig config;
    try {
        config = platform::parseParticleConfig(input);
    } catch (const std::exception& refusal) {
        fuzz::checkRefusal(refusal, "invalid particle configuration: ");
        return;
    }
    (void)config.effectiveEmissionRate();
    if (config.maxParticles > kLargestPoolRun) {
        return;
    }
    support::StubPainter painter;
    SteppedRandom random;
    platform::ParticleSystem system(config, platform::Texture::fromColor(painter, 8, 8, 0xFFFFFFFF), random);
    platform::Stage stage;
    stage.setDeviceSize(480, 270);
    stage.addChild(system);
    system.setEmitterPosition(240, 135);
    system.start(0.5);
    platform::FrameList frame;
    for (int step = 0; step < 20; ++step) {
        system.advanceTime(1.0 / 30);
        stage.buildFrame(frame);
    }
    system.stop();
    system.advanceTime(10);
    stage.buildFrame(frame);
}
