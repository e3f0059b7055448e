#pragma once

namespace game {

// Plays the park's economy by itself for testing: unlocks the first zone it can, else upgrades the first building
// property it can, else buys the first device upgrade it can. Only with the developer tools on.
class GameDataUpgradeTest {
public:
    // Steps until nothing more can be done.
    static void TestUpgrade();
    // One step; says so when there was nothing to do.
    static void TestUpgradeOne();

private:
    static bool Step();
};

}  // namespace game
