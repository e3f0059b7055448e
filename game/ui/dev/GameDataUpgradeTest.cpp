/*
 * Tries a zone, then a building, then a device, and ends the step at the first success.
 * TestUpgradeOne runs one such step and TestUpgrade repeats it until a step achieves nothing. Both
 * check the developer tools first, because Step does not.
 */
#include "game/ui/dev/GameDataUpgradeTest.h"

#include "game/core/config/DevTools.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/state/rules/DeviceRules.h"
#include "game/state/rules/ZoneRules.h"

namespace game {
namespace {

std::string Id(int id) {
    return std::to_string(id);
}

std::string Yes(bool ok) {
    return ok ? "True" : "False";
}

bool Refused() {
    if (DevTools::Enabled()) return false;
    LogUtil::Log("DataTest: developer tools are off (--dev-tools)");
    return true;
}

}  // namespace

// A refused try falls through to the next kind, so one step can log up to three tries. False
// covers both cases: no candidate at all, or every try refused.
bool GameDataUpgradeTest::Step() {
    const parkObjIdEnum zone = ZoneRules::GetCurCanUnlockZone();
    if (zone != parkObjIdEnum::None) {
        const bool ok = ZoneDataHandler::Instance().TryUnlockZone(zone).result;
        LogUtil::Log(StrUtil::ReplacePlaceHolders("DataTest:尝试解锁区域{0},解锁结果{1}", {Id(int(zone)), Yes(ok)}));
        if (ok) return true;
    }
    const auto buildings = BuildingUpgradeRules::GetCurAllCanUpgradeBuilding();
    if (!buildings.empty()) {
        // Just the front entry is tried; if it is refused, the step moves on to devices.
        const auto& wish = buildings.front();
        const bool ok = BuildingUpgradeRules::TryUpgrade(wish.tipsParkObjId, wish.buildingPropertyId).result;
        LogUtil::Log(StrUtil::ReplacePlaceHolders("DataTest:尝试升级建筑{0}的{1}属性,升级结果{2}",
                                                  {Id(int(wish.tipsParkObjId)), Id(int(wish.buildingPropertyId)), Yes(ok)}));
        if (ok) return true;
    }
    const auto devices = DeviceRules::GetCurAllCanUpgradeDevice();
    if (!devices.empty()) {
        const parkObjIdEnum device = devices.front().tipsParkObjId;
        const bool ok = DeviceDataHandler::Instance().TryUpgrade(device, false).result;
        LogUtil::Log(StrUtil::ReplacePlaceHolders("DataTest:尝试购买设备{0},购买结果{1}", {Id(int(device)), Yes(ok)}));
        if (ok) return true;
    }
    return false;
}

void GameDataUpgradeTest::TestUpgrade() {
    if (Refused()) return;
    // Each step asks the rules afresh, so what one success opens up can be picked by the next.
    while (Step()) {
    }
}

void GameDataUpgradeTest::TestUpgradeOne() {
    if (Refused()) return;
    if (!Step()) LogUtil::Log("DataTest:暂时没有任何可以升级的东西");
}

}  // namespace game
