#include "engine/anim/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace {

eng::ParticleSimulation Burst() {
    eng::ParticleSimulation sim;
    sim.settings.duration = 1;
    sim.settings.looping = false;
    sim.settings.rateOverTime = 0;
    sim.settings.startLifetime = 2;
    sim.settings.startSpeed = 1;
    sim.settings.spreadAngle = 0;
    sim.settings.bursts = {{0, 5}, {0.5f, 3}};
    return sim;
}

TEST(ParticleSimulationTest, BurstsEmitInTimeAndEmissionEndsAfterTheDuration) {
    auto sim = Burst();
    sim.Play();
    sim.Simulate(0.25f, {1, 2, 0}, 1);
    EXPECT_EQ(sim.particles().size(), 5u);
    sim.Simulate(0.5f, {1, 2, 0}, 1);
    EXPECT_EQ(sim.particles().size(), 8u);
    EXPECT_FLOAT_EQ(sim.particles()[0].position.y, 2.5f);  // moved up at speed 1 for 0.5 s
    sim.Simulate(0.5f, {}, 1);
    EXPECT_FALSE(sim.isEmitting());
    EXPECT_TRUE(sim.isPlaying());  // particles still alive
    sim.Simulate(2.0f, {}, 1);
    EXPECT_TRUE(sim.particles().empty());
    EXPECT_FALSE(sim.isPlaying());
}

TEST(ParticleSimulationTest, StopEndsEmissionAndClearRemovesParticles) {
    auto sim = Burst();
    sim.settings.looping = true;
    sim.settings.rateOverTime = 10;
    sim.Play();
    sim.Simulate(0.3f, {}, 1);
    const size_t alive = sim.particles().size();
    EXPECT_EQ(alive, 5u + 3u);  // the burst and three from the rate
    sim.Stop();
    sim.Simulate(0.5f, {}, 1);
    EXPECT_EQ(sim.particles().size(), alive);
    EXPECT_TRUE(sim.isPlaying());
    sim.Clear();
    EXPECT_TRUE(sim.particles().empty());
    EXPECT_FALSE(sim.isPlaying());

    sim.Play();
    sim.Simulate(0.1f, {}, 1);
    sim.Stop(true);
    EXPECT_TRUE(sim.particles().empty());
}

TEST(ParticleSimulationTest, LoopingRepeatsBurstsAndScaleGrowsNewParticles) {
    auto sim = Burst();
    sim.settings.looping = true;
    sim.settings.bursts = {{0, 2}};
    sim.settings.startSize = 0.1f;
    sim.Play();
    sim.Simulate(1.5f, {}, 3);  // the cycle start, then the next one at 1 s
    EXPECT_EQ(sim.particles().size(), 4u);
    EXPECT_FLOAT_EQ(sim.particles()[0].size, 0.3f);
    EXPECT_FLOAT_EQ(sim.particles()[0].velocity.y, 3.0f);
    EXPECT_FLOAT_EQ(sim.time(), 0.5f);
}

}  // namespace
