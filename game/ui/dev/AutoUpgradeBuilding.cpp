/*
 * Init attaches the player only when the developer tools are on. Awake then hands out currency and
 * starts the repeating timer. Each tick picks a candidate building, asks the upgrade rules which
 * property comes first and tries it; a failed try is just logged, and the next tick picks afresh.
 */
#include "game/ui/dev/AutoUpgradeBuilding.h"

#include "engine/core/Ref.h"
#include "game/core/config/DevTools.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"

namespace game {
namespace {

const std::vector<parkObjIdEnum> kCandidates = {parkObjIdEnum(20020), parkObjIdEnum(20010), parkObjIdEnum(20000),
                                                parkObjIdEnum(20040), parkObjIdEnum(20050), parkObjIdEnum(20030)};

}  // namespace

void AutoUpgradeBuilding::Init(eng::GameObject& host) {
    if (!DevTools::Enabled()) {
        LogUtil::Log("UpBdTest: developer tools are off (--dev-tools)");
        return;
    }
    host.AddComponent<AutoUpgradeBuilding>();
    LogUtil::Log("UpBdTest:自动升级建筑脚本初始化成功");
}

void AutoUpgradeBuilding::Awake() {
    instance = this;
    auto& items = ItemDataHandler::Instance();
    // The hundred grants come to 100 x 99,999,999 = 9,999,999,900 coins, more than a 32-bit int
    // can hold.
    for (int i = 0; i < 100; ++i) items.GainItem(BigNumItemData::GetCoin(BigNumber(99999999)));
    items.GainItem(BigNumItemData::GetExp(BigNumber(9999)));
    LogUtil::Log("UpBdTest:自动升级建筑开始升级");
    // The callback holds a Ref and not a bare this, so a tick that outlives the player finds null
    // and does nothing.
    eng::Ref<AutoUpgradeBuilding> self(this);
    StartTimer(kInterval, [self] {
        if (AutoUpgradeBuilding* player = self.Get()) player->Tick();
    });
}

void AutoUpgradeBuilding::Tick() {
    // The candidate list is fixed and not empty, so the pick is dereferenced without a check.
    const parkObjIdEnum building = *RandomUtil::RandomInList(kCandidates);
    const PropertyIdEnum property = BuildingUpgradeRules::GetBuildingFirstUpgradeProperty(building);
    const bool ok = BuildingUpgradeRules::TryUpgrade(building, property).result;
    LogUtil::Log(StrUtil::ReplacePlaceHolders(ok ? "UpBdTest:升级成功：{0}的{1}" : "UpBdTest:升级失败：{0}的{1}",
                                              {std::to_string(int(building)), std::to_string(int(property))}));
}

void AutoUpgradeBuilding::OnDestroy() {
    DevAutoPlayer::OnDestroy();
    // A later player's Awake may have taken the pointer over, and then it must stay.
    if (instance == this) instance = nullptr;
}

}  // namespace game
