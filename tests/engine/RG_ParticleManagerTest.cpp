/*
 * Checks how particle systems are handed out by kind, run on a container and a clock, and taken
 * back into a pool for reuse. The fixture registers two kinds and moves the clock by hand, so a
 * test decides when particles are born and die. The usual path is to take a system, add it to the
 * shared container, let time pass and remove it, either clearing its particles at once or letting
 * them die out first. Handles kept by a test show by identity whether a later request reused a
 * system or made a new one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/managers/RG_ParticleManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "platform/base/Clock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "support/StubPainter.h"

namespace {

// Half-second sparks, so a stopped emitter dies out within a second.
constexpr const char* kSparks =
    R"(<particleEmitter maxParticles="20" lifespan="0.5" emissionRate="100" speed="40"/>)";

class Particles : public testing::Test {
protected:
    Particles() {
        // Installed before the registrations, so that their two trace lines are recorded as well.
        setRgTraceSink([this](std::string_view line) { traces.emplace_back(line); });
        particles.registerEmitter("spark", kSparks, texture());
        particles.registerEmitter("coin", kSparks, texture());
    }
    // The sink's lambda holds a pointer to this fixture, so it must be gone before the fixture is.
    ~Particles() override { setRgTraceSink({}); }

    platform::Texture texture() { return platform::Texture::fromColor(painter, 4, 4, 0xFFFFFFFF); }
    // Moves in steps of a sixtieth: 0.2 s takes twelve, or one more where rounding leaves the sum
    // just short.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.advance(1.0 / 60);
        }
    }
    RG_ParticleManager::System started(const std::string& kind) {
        auto system = particles.generateParticle(kind);
        particles.addEmitter(system, container);
        return system;
    }

    support::StubPainter painter;
    platform::SeededRandom random{3};
    platform::Animator clock;
    platform::Sprite container;
    std::vector<std::string> traces;
    // Built from the clock and the random source, so it stands after them and is destroyed before
    // them.
    RG_ParticleManager particles{clock, random};
};

TEST_F(Particles, RegistersAKindOnceAndAnswersNothingForAnUnknownOne) {
    particles.registerEmitter("spark", R"(<particleEmitter maxParticles="1"/>)", texture());
    EXPECT_EQ(traces, (std::vector<std::string>{"particle emitter spark registered successfuly",
                                                "particle emitter coin registered successfuly",
                                                "particle with name spark already registered"}));
    EXPECT_EQ(particles.generateParticle("spark")->config().maxParticles, 20)
        << "the first registration holds";

    EXPECT_EQ(particles.generateParticle("confetti"), nullptr);
    particles.addEmitter(nullptr, container);
    EXPECT_TRUE(particles.emitters().empty());
    // An unusable configuration is refused on registration, not when the first system is asked
    // for.
    EXPECT_THROW(particles.registerEmitter("smoke", "<emitter/>", texture()), std::invalid_argument);
}

TEST_F(Particles, AnEmitterRunsOnItsContainerAndTheClockUntilStopped) {
    started("coin");
    auto spark = particles.generateParticle("spark");
    particles.addEmitter(spark, container, 10, 100, 50);
    particles.addEmitter(spark, container, 10, 100, 50);
    EXPECT_EQ(spark->name(), "spark");
    EXPECT_EQ(particles.emitters().size(), 2u) << "no emitter is listed twice";
    EXPECT_EQ(particles.getEmitterIndex(spark), 1);
    EXPECT_EQ(particles.getEmitterByIndex(1), spark);
    EXPECT_EQ(container.childIndex(*spark), 1) << "on top";
    EXPECT_FLOAT_EQ(spark->emitterX(), 100);
    run(0.2);
    EXPECT_GT(spark->numParticles(), 0u);
    EXPECT_TRUE(spark->isEmitting());

    // With the clearing flag set, the system is off the list, off its container and empty without
    // any time passing.
    particles.removeEmitter(spark, true);
    EXPECT_EQ(particles.getEmitterIndex(spark), -1);
    EXPECT_EQ(spark->parent(), nullptr);
    EXPECT_EQ(spark->numParticles(), 0u);
    // Off the clock: nothing more is emitted.
    spark->start();
    run(0.2);
    EXPECT_EQ(spark->numParticles(), 0u);
}

TEST_F(Particles, IdleSystemsArePooledPerKindLastInFirstOut) {
    // Holding both handles also keeps their addresses from being reused, so the comparisons below
    // cannot match by accident.
    auto first = started("spark");
    auto second = started("spark");
    ASSERT_NE(first, second);
    particles.removeEmitter(first, true);
    particles.removeEmitter(second, true);

    EXPECT_NE(particles.generateParticle("coin"), first) << "each kind has its own pool";
    EXPECT_EQ(particles.generateParticle("spark"), second);
    EXPECT_EQ(particles.generateParticle("spark"), first);
    EXPECT_NE(particles.generateParticle("spark"), first) << "the pool is empty again";
}

TEST_F(Particles, StoppingWithoutClearPoolsOnlyAfterTheParticlesDiedOut) {
    auto spark = started("spark");
    run(0.3);
    particles.removeEmitter(spark);
    EXPECT_TRUE(particles.emitters().empty());
    EXPECT_FALSE(spark->isEmitting());
    EXPECT_EQ(spark->parent(), &container) << "its particles still show";
    // A system still dying out is not in the pool yet, so the request has to make another one.
    EXPECT_NE(particles.generateParticle("spark"), spark);

    // Longer than the 0.5 s lifespan, so the last particle is gone and the system is detached and
    // pooled.
    run(0.6);
    EXPECT_EQ(spark->parent(), nullptr);
    EXPECT_EQ(particles.generateParticle("spark"), spark);
}

TEST_F(Particles, ADyingSystemStartedAgainRunsOnAndIsNotPooledBehindItsBack) {
    auto spark = started("spark");
    run(0.3);
    particles.stopEmitters(0);
    particles.addEmitter(spark, container);
    // Twice the lifespan: a completion left over from the stop would have detached and pooled the
    // system by now.
    run(1.0);
    EXPECT_EQ(particles.getEmitterIndex(spark), 0);
    EXPECT_EQ(spark->parent(), &container);
    EXPECT_NE(particles.generateParticle("spark"), spark);
}

TEST_F(Particles, StopEmittersStopsEveryRunningOneAndIgnoresIndicesOutside) {
    std::vector<RG_ParticleManager::System> running{started("spark"), started("coin"), started("spark")};
    // Three systems run at indices 0 to 2, so 3 is the first one past the end. The value -1 is
    // left out because stopEmitters takes it as all of them.
    for (int outside : {-2, 3, 99}) {
        particles.removeEmitterByIndex(outside, true);
        particles.startEmitterByIndex(outside, container);
        EXPECT_EQ(particles.getEmitterByIndex(outside), nullptr);
    }
    particles.stopEmitters(7, true);
    EXPECT_EQ(particles.emitters(), running);

    particles.stopEmitters(-1, true);
    EXPECT_TRUE(particles.emitters().empty());
    for (const auto& system : running) {
        EXPECT_EQ(system->parent(), nullptr);
    }
    particles.stopEmitters();  // Nothing runs: nothing happens.
}

TEST_F(Particles, ResetForgetsEveryKindAndDropsSystemsThatDieOutLater) {
    auto clearedAtOnce = started("spark");
    auto dying = particles.generateParticle("coin");
    particles.addEmitter(dying, container);
    run(0.3);
    particles.removeEmitter(dying);
    // Only the manager holds the dying system now; it must survive its own completion.
    std::weak_ptr<platform::ParticleSystem> watch = dying;
    dying.reset();

    particles.reset();
    EXPECT_EQ(clearedAtOnce->parent(), nullptr);
    EXPECT_EQ(particles.generateParticle("spark"), nullptr);
    EXPECT_FALSE(watch.expired());
    // Outlasts the lifespan, so the dying system completes, and with its kind forgotten nothing
    // keeps it alive.
    run(1.0);
    EXPECT_TRUE(watch.expired()) << "no pool left to return to";
    EXPECT_EQ(container.numChildren(), 0u);
}

}  // namespace
