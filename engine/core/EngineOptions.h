#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// How the engine runs. Paths and the back end are stored for the modules that use them.
struct EngineOptions {
    bool headless = false;
    // Zero: 750x1334 headless (a virtual screen), 540x960 in a window.
    int screenWidth = 0;
    int screenHeight = 0;
    // No seed: one is drawn from the system.
    std::optional<uint32_t> seed;
    // Headless runs let the clock advance with simulated time, starting from the real time or from clockStartUtc
    // (UTC seconds), so that a run can be replayed on the same dates.
    bool clockFollowsSimulation = false;
    std::optional<double> clockStartUtc;
    std::string firstScene;
    std::string dataDir;
    std::string assetsDir;
    std::string backendUrl;
    std::string screenshotPath;
};

}  // namespace eng
