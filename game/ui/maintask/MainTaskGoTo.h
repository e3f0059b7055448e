#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace game {

class MainTaskConfig;

// Where the main-task window sends the player for each kind of task, and the coin flight of a claim. Building,
// device and zone tasks open the upgrade windows (through UpgradeGoTo); the other places (the camera's focus on
// the mascot or the mailbox, a bad behaviour, a guest bubble, the order board) belong to other parts of the game,
// which install their go-to here. A kind with nothing installed only closes the window.
class MainTaskGoTo {
public:
    // Runs the go-to of a task; false when the window must stay open.
    using GoTo = std::function<bool(const MainTaskConfig& task)>;
    using Fly = std::function<void(eng::Vector3 from)>;

    static void Install(int taskType, GoTo goTo);
    static void InstallCoinFlight(Fly fly);

    static bool Go(const MainTaskConfig& task);
    static void FlyCoins(eng::Vector3 from);
};

}  // namespace game
