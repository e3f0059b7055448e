#include "game/ui/maintask/MainTaskGoTo.h"

#include <map>

#include "game/core/config/MainTaskConfig.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
std::map<int, MainTaskGoTo::GoTo>& GoTos() {
    static std::map<int, MainTaskGoTo::GoTo> goTos;
    return goTos;
}

MainTaskGoTo::Fly& CoinFlight() {
    static MainTaskGoTo::Fly fly;
    return fly;
}

}  // namespace

void MainTaskGoTo::Install(int taskType, GoTo goTo) {
    GoTos()[taskType] = std::move(goTo);
}

void MainTaskGoTo::InstallCoinFlight(Fly fly) {
    CoinFlight() = std::move(fly);
}

bool MainTaskGoTo::Go(const MainTaskConfig& task) {
    auto it = GoTos().find(static_cast<int>(task.type));
    return it == GoTos().end() || !it->second || it->second(task);
}

void MainTaskGoTo::FlyCoins(eng::Vector3 from) {
    if (CoinFlight()) CoinFlight()(from);
}

}  // namespace game
