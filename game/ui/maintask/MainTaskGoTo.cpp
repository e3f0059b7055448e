/*
 * Picks what happens when the player follows a task: a go-to installed for the task's kind runs
 * first, and without one the built-in upgrade windows are tried. The result tells the caller
 * whether to close its window. The installed functions live in function-local statics shared by
 * the whole program.
 */
#include "game/ui/maintask/MainTaskGoTo.h"

#include <map>

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/MainTaskConfig.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/maintask/UpgradeGoTo.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
std::map<int, MainTaskGoTo::GoTo>& GoTos() {
    // Created on first use, so an Install made during static initialisation already finds the map.
    static std::map<int, MainTaskGoTo::GoTo> goTos;
    return goTos;
}

MainTaskGoTo::Fly& CoinFlight() {
    static MainTaskGoTo::Fly fly;
    return fly;
}

bool UpgradeWindowGoTo(const MainTaskConfig& task);

}  // namespace

void MainTaskGoTo::Install(int taskType, GoTo goTo) {
    // A later install for the same kind replaces the earlier one.
    GoTos()[taskType] = std::move(goTo);
}

void MainTaskGoTo::InstallCoinFlight(Fly fly) {
    CoinFlight() = std::move(fly);
}

namespace {

// The upgrade windows' go-tos: the detail window of the task's building or device, or the zone page.
bool UpgradeWindowGoTo(const MainTaskConfig& task) {
    // The meaning of the values depends on the kind: `value1` is the building, device or zone,
    // while `value2` is a property for a building but a level for a device.
    const auto id = static_cast<parkObjIdEnum>(static_cast<int>(task.value1));
    switch (task.type) {
        case MainTaskTypeEnum::BuildingUpgrade:
            LogUtil::Log("5555buildingcase");
            if (const BuildingConfig* building = BuildingConfigMgr::Instance().GetBuildingConfig(id))
                UpgradeGoTo::BuildingDetail(*building, static_cast<PropertyIdEnum>(static_cast<int>(task.value2)));
            break;
        case MainTaskTypeEnum::DeviceUpgrade:
            if (const DeviceConfig* device =
                    DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(id, static_cast<int>(task.value2)))
                UpgradeGoTo::DeviceDetail(*device, 0);
            break;
        case MainTaskTypeEnum::UnlockZone:
            UpgradeGoTo::ZonePage(id);
            break;
        default:
            break;
    }
    // True even when no row was found or the kind is not handled, so the caller closes its window
    // in those cases too.
    return true;
}

}  // namespace

bool MainTaskGoTo::Go(const MainTaskConfig& task) {
    auto it = GoTos().find(static_cast<int>(task.type));
    // An installed go-to also takes precedence for building, device and zone tasks. An entry
    // holding an empty function counts as not installed, because calling it would throw.
    if (it != GoTos().end() && it->second) return it->second(task);
    return UpgradeWindowGoTo(task);
}

void MainTaskGoTo::FlyCoins(eng::Vector3 from) {
    if (CoinFlight()) CoinFlight()(from);
}

}  // namespace game
