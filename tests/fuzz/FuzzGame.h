#pragma once
#include <filesystem>

namespace fuzz {

// What every fuzz target shares, set up once per process: a headless engine with the shipped assets and every
// component type, log output off, the clock fixed, the game's timer service, and saves in a private temporary
// folder. Inputs then run against that one game.
class FuzzGame {
public:
    static void Init();
    static std::filesystem::path AssetsDir();
    static std::filesystem::path DataDir();
    // Stops the run with a message when a property of the code under test does not hold.
    [[noreturn]] static void Fail(const std::string& what);
};

}  // namespace fuzz
