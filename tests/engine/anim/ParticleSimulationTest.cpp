/*
 * Steps particle systems by hand and checks how many particles are out, where they are, and when
 * emission and playing end. Burst gives the small tests a system with exact counts, which they
 * adjust before Play. The last test takes its settings from the shipped prefabs instead:
 * ShippedSettings walks their JSON for particle systems, and each one is then played in the room
 * that Reserve made for it.
 */
#include "engine/anim/ParticleSimulation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

// With no rate, counts come from the bursts alone: 5 at the start and 3 at 0.5 s. With no spread,
// particles go straight up, so positions can be worked out. The lifetime of 2 outlasts the
// duration of 1, which leaves particles alive after emission has ended.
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
    // The particle was emitted at y = 2 during the first step and did not move in it. Only the
    // second step's 0.5 s counts, hence 2.5 and not 2.75.
    EXPECT_FLOAT_EQ(sim.particles()[0].position.y, 2.5f);  // moved up at speed 1 for 0.5 s
    // The clock reaches 1.25, past the duration, while the oldest particles still have about a
    // second to live.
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
    // A rate of 10 over 0.3 s gives three particles on top of the first burst; the burst at 0.5 s
    // is not reached.
    sim.Simulate(0.3f, {}, 1);
    const size_t alive = sim.particles().size();
    EXPECT_EQ(alive, 5u + 3u);  // the burst and three from the rate
    sim.Stop();
    // This would pass the second burst and five more from the rate, so an unchanged count shows
    // that nothing is emitted. Nothing dies either, since the oldest particles are at most 0.8 s
    // into their 2 s.
    sim.Simulate(0.5f, {}, 1);
    EXPECT_EQ(sim.particles().size(), alive);
    EXPECT_TRUE(sim.isPlaying());
    // Emission has already stopped, so removing the last particles also ends playing.
    sim.Clear();
    EXPECT_TRUE(sim.particles().empty());
    EXPECT_FALSE(sim.isPlaying());

    sim.Play();
    sim.Simulate(0.1f, {}, 1);
    // With true, Stop removes the particles as well as ending emission.
    sim.Stop(true);
    EXPECT_TRUE(sim.particles().empty());
}

TEST(ParticleSimulationTest, LoopingRepeatsBurstsAndScaleGrowsNewParticles) {
    auto sim = Burst();
    sim.settings.looping = true;
    sim.settings.bursts = {{0, 2}};
    sim.settings.startSize = 0.1f;
    sim.Play();
    // Two bursts of 2 make four, and the clock wraps from 1.5 to 0.5. The scale of 3 multiplies
    // both the start size, 0.1 to 0.3, and the start speed, 1 to 3.
    sim.Simulate(1.5f, {}, 3);  // the cycle start, then the next one at 1 s
    EXPECT_EQ(sim.particles().size(), 4u);
    EXPECT_FLOAT_EQ(sim.particles()[0].size, 0.3f);
    EXPECT_FLOAT_EQ(sim.particles()[0].velocity.y, 3.0f);
    EXPECT_FLOAT_EQ(sim.time(), 0.5f);
}

// The settings of every particle system in the shipped templates, named by file.
std::vector<std::pair<std::string, eng::ParticleSettings>> ShippedSettings() {
    std::vector<std::pair<std::string, eng::ParticleSettings>> found;
    // A lambda cannot name itself, so it gets itself as the first argument in order to recurse.
    auto visit = [&](auto&& self, const nlohmann::json& node, const std::string& file) -> void {
        if (node.is_object()) {
            if (node.value("type", "") == "ParticleSystem" && node.contains("settings")) {
                auto settings = eng::FromJson<eng::ParticleSettings>(node["settings"].dump());
                EXPECT_TRUE(settings) << file;
                if (settings) found.emplace_back(file, *settings);
            }
            // A matching node is searched further too, so a system nested below another one is
            // also found.
            for (const auto& [key, child] : node.items()) self(self, child, file);
        } else if (node.is_array()) {
            for (const auto& child : node) self(self, child, file);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SNOWFIELD_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path());
        // Without exceptions, a file that fails to parse gives a discarded value, which is neither
        // object nor array, so it adds nothing to the list.
        visit(visit, nlohmann::json::parse(in, nullptr, false), entry.path().filename().string());
    }
    return found;
}

// A system given room for its settings emits every cycle into that room, played again and again (as a pooled
// effect is), at the headless frame rate and at the longest frame the clock lets through.
TEST(ParticleSimulationTest, TheRoomMadeForAShippedSystemHoldsEveryParticleItHasOut) {
    const auto shipped = ShippedSettings();
    // If the search came back empty, the loops below would pass without testing anything.
    ASSERT_GT(shipped.size(), 20u);
    for (const auto& [file, settings] : shipped) {
        for (const float step : {1.0f / 45, 1.0f / 3}) {
            eng::ParticleSimulation sim;
            sim.Reserve(settings);
            // A vector that outgrows its capacity moves to a new buffer, so the same address at
            // the end shows that the reserved room was enough through both plays.
            const eng::Particle* room = sim.particles().data();
            size_t most = 0;
            for (int play = 0; play < 2; ++play) {
                sim.settings = settings;
                sim.Play();
                // Long enough for the count to level off: with a duration of 1 and a lifetime of 2
                // it is 3 * 2 + 2 = 8 s.
                const float span = 3 * std::max(settings.duration, settings.startLifetime) + settings.startLifetime;
                for (float t = 0; t < span; t += step) {
                    sim.Simulate(step, {}, 1);
                    most = std::max(most, sim.particles().size());
                }
                sim.Stop(true);
            }
            EXPECT_GT(most, 0u) << file;
            EXPECT_LE(most, static_cast<size_t>(eng::ParticleSimulation::MostAlive(settings))) << file;
            EXPECT_EQ(sim.particles().data(), room) << file << " at a step of " << step << " s";
        }
    }
}

}  // namespace
