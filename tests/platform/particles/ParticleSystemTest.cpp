/*
 * Checks particle emission by stepping simulated time and looking at counts, bounds, events and
 * drawn vertices. Configurations come from XML or are filled in directly; a system is then
 * started, advanced in steps and read. Seeded generators make the random spread repeatable.
 */
#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.h"
#include "support/StubPainter.h"

namespace platform {
namespace {

constexpr const char* kSparks = R"(<particleEmitter maxParticles="20" blend="add" lifespan="0.5"
    lifespanVariance="0.1" emissionRate="100" angle="-90" angleVariance="30" speed="50" speedVariance="10"
    startSize="8" endSize="2" startColor="#FFFF8000" endColor="00FF0000"/>)";

class Particles : public ::testing::Test {
protected:
    Texture spark() { return Texture::fromColor(painter, 4, 4, 0xFFFFFFFF); }
    struct Counter {
        int count = 0;
        void onComplete(Event&) { ++count; }
    } completed;

    support::StubPainter painter;
    SeededRandom random{7};
};

TEST(ParticleConfiguration, ReadsTheDocumentOverTheDefaults) {
    ParticleConfig c = parseParticleConfig(kSparks);
    EXPECT_EQ(c.maxParticles, 20);
    EXPECT_EQ(c.blend, BlendMode::Add);
    EXPECT_FLOAT_EQ(c.speedVariance, 10);
    // The colour is read as alpha, red, green, blue, so #FFFF8000 has green 0x80, which is 128 of
    // 255. The end colour shows that the # may be left out.
    EXPECT_FLOAT_EQ(c.startColor.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.gravityY, 0);  // not named: the default
    // Without a rate the pool stays full: maxParticles over the lifespan.
    EXPECT_FLOAT_EQ(
        parseParticleConfig(R"(<particleEmitter maxParticles="30" lifespan="2"/>)").effectiveEmissionRate(),
        15);
    for (const char* bad :
         {"<particleEmitter", "<emitter/>", R"(<particleEmitter blend="screen"/>)",
          R"(<particleEmitter startColor="red"/>)", R"(<particleEmitter maxParticles="-1"/>)"}) {
        EXPECT_THROW(parseParticleConfig(bad), std::invalid_argument) << bad;
    }
}

TEST_F(Particles, EmitsForItsDurationWithinItsPoolThenCompletesOnce) {
    ParticleSystem system(kSparks, spark(), random);
    system.addEventListener(ParticleEvent::Complete, &completed, &Counter::onComplete);
    system.setEmitterPosition(100, 200);
    system.start(1.0);
    std::size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {  // one second at 60 frames a second
        system.advanceTime(1.0 / 60);
        most = std::max(most, system.numParticles());
    }
    EXPECT_EQ(most, 20u);  // 100 a second for half a second would be 50: the pool caps it
    // The particles rise from the emitter.
    Rect b = system.localBounds();
    // An angle of -90 points up, as y grows downwards, so the top of the bounds lies above the
    // emitter's 200.
    EXPECT_LT(b.y, 200);
    EXPECT_FALSE(system.isEmitting());
    // Emission is over but particles are still alive, and Complete waits for the last. They live
    // at most 0.5 + 0.1 = 0.6 seconds, so the next second ends them all.
    EXPECT_EQ(completed.count, 0);
    for (int frame = 0; frame < 60; ++frame) {
        system.advanceTime(1.0 / 60);
    }
    EXPECT_EQ(system.numParticles(), 0u);
    EXPECT_EQ(completed.count, 1);
}

TEST_F(Particles, StopLetsParticlesDieOutWhileClearEndsThemAtOnce) {
    ParticleSystem system(kSparks, spark(), random);
    system.addEventListener(ParticleEvent::Complete, &completed, &Counter::onComplete);
    system.start();
    system.advanceTime(0.1);
    ASSERT_GT(system.numParticles(), 0u);

    system.stop(true);
    EXPECT_EQ(system.numParticles(), 0u);
    system.advanceTime(1);
    EXPECT_EQ(completed.count, 0);  // cleared, not died out

    system.start();
    system.advanceTime(0.1);
    system.stop();
    std::size_t left = system.numParticles();
    // At most 0.15 seconds old after this step, the particles are short of the lowest lifespan,
    // 0.5 - 0.1 = 0.4, so some must be left.
    system.advanceTime(0.05);
    EXPECT_GT(system.numParticles(), 0u);
    EXPECT_LE(system.numParticles(), left);  // none new
    system.advanceTime(1);
    EXPECT_EQ(completed.count, 1);
}

TEST_F(Particles, DrawsOneTintedQuadAParticleWithItsBlendMode) {
    ParticleSystem system(kSparks, spark(), random);
    system.start();
    system.advanceTime(0.05);
    FrameList frame;
    FrameBuilder builder(frame);
    system.renderTree(builder, {});
    ASSERT_EQ(frame.calls.size(), 1u);
    EXPECT_EQ(frame.calls[0].blend, BlendMode::Add);
    // A quad is two triangles, hence six vertices a particle.
    EXPECT_EQ(frame.vertices.size(), system.numParticles() * 6);
    // The mask leaves out alpha and compares just red, green and blue with the start colour.
    EXPECT_EQ(frame.vertices[0].color & 0x00FFFFFF, 0xFF8000u & 0xFFFFFF)
        << std::hex << frame.vertices[0].color;
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto run = [this](std::uint64_t seed) {
        // A fresh generator for each run starts the sequence over, so equal seeds draw equal
        // numbers.
        SeededRandom r(seed);
        ParticleSystem system(kSparks, spark(), r);
        system.start();
        for (int i = 0; i < 10; ++i) {
            system.advanceTime(0.03);
        }
        return system.localBounds();
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST_F(Particles, GravityAndRadialAccelerationSteerParticles) {
    ParticleConfig falling;
    falling.maxParticles = 1;
    falling.lifespan = 10;
    falling.emissionRate = 1000;
    falling.speed = 0;
    falling.gravityY = 100;
    ParticleSystem system(falling, spark(), random);
    // 1000 a second for 0.001 seconds yields one particle, and a pool of one rules out more.
    system.start(0.001);
    system.advanceTime(0.001);
    for (int i = 0; i < 10; ++i) {
        system.advanceTime(0.1);
    }
    // Half of g t squared, give or take the step.
    EXPECT_NEAR(system.localBounds().y + system.localBounds().height / 2, 50, 6);

    ParticleConfig pushed = falling;
    pushed.gravityY = 0;
    pushed.speed = 10;
    pushed.angle = 0;
    pushed.radialAcceleration = 100;  // away from where it was born
    ParticleSystem outward(pushed, spark(), random);
    outward.start(0.001);
    outward.advanceTime(0.001);
    for (int i = 0; i < 10; ++i) {
        outward.advanceTime(0.1);
    }
    // Ten points from its speed alone; the push adds about half of 100 t squared.
    EXPECT_GT(outward.localBounds().x + outward.localBounds().width / 2, 40);
}

}  // namespace
}  // namespace platform
