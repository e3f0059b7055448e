/*
 * Holds the rules for unlocking zones, pits and materials and for taking a pit from Locked to
 * Idle, Working, Complete and back to Idle. Init must run first: it sets the storage that the
 * other methods read and gives each config row a record. The methods that return a call result
 * check their conditions before they touch the storage, so a failure leaves it unchanged; on
 * success they change the records and raise events for listeners. Time alone changes no state: a
 * finished pit stays Working until a complete call moves it on.
 */
#include "game/features/orders/materials/MaterialDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

MaterialConfigMgr& Config() { return MaterialConfigMgr::Instance(); }
ItemDataHandler& Items() { return ItemDataHandler::Instance(); }

// Scans in order and returns the first match or nullptr. The pointer goes into the vector itself,
// so a write changes the stored record, and adding records can make the pointer invalid.
template <class Record, class Id>
Record* FindRecord(std::vector<Record>& records, Id id) {
    for (auto& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

}  // namespace

MaterialDataHandler& MaterialDataHandler::Instance() { return eng::SingletonInstance<MaterialDataHandler>(); }

void MaterialDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    // The three builds add only what is missing, so saved progress is kept and a newly configured
    // row starts out locked.
    TryBuildAllMaterialStorage();
    TryBuildAllMaterialPitStorage();
    TryBuildAllMaterialZoneStorage();
}

void MaterialDataHandler::TryBuildAllMaterialStorage() {
    for (const auto& pair : Config().GetAllMaterialConfigs()) {
        int id = pair.materialConfig->itemId;
        if (!GetMaterialStorageModel(id)) _storage->materials.emplace_back(id, false);
    }
}

void MaterialDataHandler::TryBuildAllMaterialPitStorage() {
    for (const auto& pit : Config().GetAllMaterialPitConfigs())
        if (!GetMaterialPitStorageModel(pit.id))
            _storage->materialPits.emplace_back(pit.id, MaterialPitStateEnum::Locked, 0, 0);
}

void MaterialDataHandler::TryBuildAllMaterialZoneStorage() {
    for (const auto& zone : Config().GetAllMaterialZoneConfigs())
        if (!GetMaterialZoneStorageModel(zone.id)) _storage->materialZones.emplace_back(zone.id, false);
}

MaterialStorageModel* MaterialDataHandler::GetMaterialStorageModel(int itemId) {
    return FindRecord(_storage->materials, itemId);
}

MaterialPitStorageModel* MaterialDataHandler::GetMaterialPitStorageModel(int pitId) {
    return FindRecord(_storage->materialPits, pitId);
}

MaterialZoneStorageModel* MaterialDataHandler::GetMaterialZoneStorageModel(MaterialZoneIdEnum zoneId) {
    return FindRecord(_storage->materialZones, zoneId);
}

bool MaterialDataHandler::IsUnlockMaterialSystem() const { return _storage->isUnlockMaterialSystem; }

bool MaterialDataHandler::IsMaterialZoneUnlock(MaterialZoneIdEnum zoneId) {
    auto* zone = GetMaterialZoneStorageModel(zoneId);
    return zone && zone->isUnlock;
}

bool MaterialDataHandler::IsMaterialUnlock(int itemId) {
    auto* material = GetMaterialStorageModel(itemId);
    return material && material->isUnlock;
}

// A pit without a record counts as Locked, so it can't be chosen for work or for a reward.
MaterialPitStateEnum MaterialDataHandler::GetMaterialPitState(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    return pit ? pit->state : MaterialPitStateEnum::Locked;
}

int64_t MaterialDataHandler::GetMaterialPitStartWorkingTime(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    return pit ? pit->startWorkingTime : 0;
}

// Gives 0 for a missing record, the same value SetPitIdle writes for a pit with no material.
int MaterialDataHandler::GetMaterialIdByPit(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    return pit ? pit->materialItemId : 0;
}

// The zone's state is derived from its pits and not stored. One Working pit makes the zone
// Working; pits that are Complete, Idle or Locked leave an unlocked zone Idle, even if there is
// something to collect.
MaterialZoneStateEnum MaterialDataHandler::GetMaterialZoneState(MaterialZoneIdEnum zoneId) {
    if (!IsMaterialZoneUnlock(zoneId)) return MaterialZoneStateEnum::Locked;
    return GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Working).empty()
               ? MaterialZoneStateEnum::Idle
               : MaterialZoneStateEnum::Working;
}

int MaterialDataHandler::GetUnlockedMaterialNum() {
    int count = 0;
    // Counts over the config rows, so a stored record whose row is gone doesn't add to the number.
    for (const auto& pair : Config().GetAllMaterialConfigs())
        if (IsMaterialUnlock(pair.materialConfig->itemId)) ++count;
    return count;
}

int MaterialDataHandler::GetUnlockedMaterialNum(MaterialZoneIdEnum zoneId) {
    int count = 0;
    for (const auto& pair : Config().GetMaterialConfigsByZone(zoneId))
        if (IsMaterialUnlock(pair.materialConfig->itemId)) ++count;
    return count;
}

int MaterialDataHandler::GetTotalMaterialNum() const {
    return static_cast<int>(Config().GetAllMaterialConfigs().size());
}

int MaterialDataHandler::GetUnlockedMaterialZoneNum() {
    int count = 0;
    for (const auto& zone : Config().GetAllMaterialZoneConfigs())
        if (IsMaterialZoneUnlock(zone.id)) ++count;
    return count;
}

int MaterialDataHandler::GetUnlockedMaterialPitNum(MaterialZoneIdEnum zoneId) {
    int count = 0;
    for (const auto* pit : Config().GetMaterialPitConfigsByZone(zoneId))
        if (GetMaterialPitState(pit->id) != MaterialPitStateEnum::Locked) ++count;
    return count;
}

// Complete pits count along with idle ones, while locked pits are left out: Idle, Working,
// Complete and Locked give 2.
int MaterialDataHandler::GetNotWorkingMaterialPitNum(MaterialZoneIdEnum zoneId) {
    int count = 0;
    for (const auto* pit : Config().GetMaterialPitConfigsByZone(zoneId)) {
        auto state = GetMaterialPitState(pit->id);
        if (state == MaterialPitStateEnum::Idle || state == MaterialPitStateEnum::Complete) ++count;
    }
    return count;
}

// The config order is the unlock order: the first zone still locked is the next one, and None
// means that all are open.
MaterialZoneIdEnum MaterialDataHandler::GetNextUnlockedMaterialZoneId() {
    for (const auto& zone : Config().GetAllMaterialZoneConfigs())
        if (!IsMaterialZoneUnlock(zone.id)) return zone.id;
    return MaterialZoneIdEnum::None;
}

// Returns -1 both for a locked zone and for one with no material left to unlock, so a caller that
// needs to tell them apart checks the zone first.
int MaterialDataHandler::GetNextUnlockedMaterialId(MaterialZoneIdEnum zoneId) {
    if (!IsMaterialZoneUnlock(zoneId)) return -1;
    for (const auto& pair : Config().GetMaterialConfigsByZone(zoneId))
        if (!IsMaterialUnlock(pair.materialConfig->itemId)) return pair.materialConfig->itemId;
    return -1;
}

int MaterialDataHandler::GetNextUnlockedMaterialPitId(MaterialZoneIdEnum zoneId) {
    if (!IsMaterialZoneUnlock(zoneId)) return -1;
    for (const auto* pit : Config().GetMaterialPitConfigsByZone(zoneId))
        if (GetMaterialPitState(pit->id) == MaterialPitStateEnum::Locked) return pit->id;
    return -1;
}

// Takes the first idle pit in config order, or -1 when there is none.
int MaterialDataHandler::GetOneIdleMaterialPit(MaterialZoneIdEnum zoneId) {
    auto idle = GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Idle);
    return idle.empty() ? -1 : idle.front();
}

// Ids keep the config order, which decides the pit GetOneIdleMaterialPit picks and the order of
// the window's collect effects.
std::vector<int> MaterialDataHandler::GetMaterialPitIdInStateByZone(MaterialZoneIdEnum zoneId,
                                                                    MaterialPitStateEnum state) {
    std::vector<int> ids;
    for (const auto* pit : Config().GetMaterialPitConfigsByZone(zoneId))
        if (GetMaterialPitState(pit->id) == state) ids.push_back(pit->id);
    return ids;
}

bool MaterialDataHandler::IsMaterialPitTiming(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    if (!pit || pit->state != MaterialPitStateEnum::Working) return false;
    auto material = Config().GetMaterialConfigsById(pit->materialItemId);
    int64_t productSec = material ? material->materialConfig->productSec : 0;
    // The end second itself no longer counts as timing: with a start of 1000 and 60 seconds, 1059
    // gives true and 1060 gives false. Without a material config the duration is 0, so the pit is
    // done from its start time on.
    return DateUtil::GetTimestamp() < pit->startWorkingTime + productSec;
}

bool MaterialDataHandler::CanMaterialZoneReward(MaterialZoneIdEnum zoneId) {
    if (!IsMaterialZoneUnlock(zoneId)) return false;
    return !GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Complete).empty();
}

// Puts the zone's name in place of {0} in the message.
DataHandlerCallResult MaterialDataHandler::ZoneFail(const std::string& text, MaterialZoneIdEnum zoneId,
                                                    CallResultEnum code) {
    return DataHandlerCallResult::GetFail(StrUtil::ReplacePlaceHolder(text, ZoneName(zoneId)), code);
}

DataHandlerCallResult MaterialDataHandler::CanNextMaterialPitUnlock(MaterialZoneIdEnum zoneId, int& pitId) {
    // Written before the checks, so even after a failure for lack of exp or coins the caller knows
    // which pit is next.
    pitId = GetNextUnlockedMaterialPitId(zoneId);
    // Tested before the -1 case because a locked zone also yields -1, and the two need different
    // result codes. Both tests come before the cost lookups, which need a real pit id.
    if (!IsMaterialZoneUnlock(zoneId)) return ZoneFail("{0}区域未解锁", zoneId, CallResultEnum::ConditionNotMeet);
    if (pitId == -1) return ZoneFail("{0}区域所有坑位都已解锁", zoneId, CallResultEnum::MaxLevel);
    if (!Items().IsExpEnough(Config().GetUnlockMaterialPitNeedExp(pitId)))
        return ZoneFail("{0}区域下个坑位解锁所需经营值不足", zoneId, CallResultEnum::ResNotEnough);
    if (!Items().IsCoinEnough(Config().GetUnlockMaterialPitNeedCoin(pitId)))
        return ZoneFail("{0}区域下个坑位解锁所需金币不足", zoneId, CallResultEnum::ResNotEnough);
    return DataHandlerCallResult::GetSucc();
}

std::vector<BigNumItemData> MaterialDataHandler::GetAllOwnMaterial() {
    std::vector<BigNumItemData> owned;
    for (const auto& pair : Config().GetAllMaterialConfigs()) {
        int id = pair.materialConfig->itemId;
        BigNumber num = Items().GetItemNum(id);
        // Materials with an amount of zero are left out of the list.
        if (num != BigNumber::ZERO) owned.emplace_back(id, num);
    }
    return owned;
}

bool MaterialDataHandler::IsNeedThisMaterialInCurOrders(int materialId) {
    const auto& needs = OrderSystemDataHandler::Instance().GetAllNeedMaterialList();
    // The first need with this id decides: true if the stock doesn't cover it, false if it does. A
    // material that no order asks for also gives false.
    for (const auto& need : needs)
        if (need.itemId == materialId) return !Items().CheckIsItemEnough(need);
    return false;
}

std::string MaterialDataHandler::ForcedRewardKey(MaterialZoneIdEnum zoneId) {
    switch (zoneId) {
        case MaterialZoneIdEnum::GlacierForest: return EveryDayStorageKey::forcedRewardGlacierForestZoneMaterialTimes;
        case MaterialZoneIdEnum::PolarIceFishing:
            return EveryDayStorageKey::forcedRewardPolarIceFishingZoneMaterialTimes;
        case MaterialZoneIdEnum::SnowMountainMine:
            return EveryDayStorageKey::forcedRewardSnowMountainMineZoneMaterialTimes;
        default: return "";
    }
}

std::string MaterialDataHandler::ZoneName(MaterialZoneIdEnum zoneId) {
    switch (zoneId) {
        case MaterialZoneIdEnum::GlacierForest: return "GlacierForest";
        case MaterialZoneIdEnum::PolarIceFishing: return "PolarIceFishing";
        case MaterialZoneIdEnum::SnowMountainMine: return "SnowMountainMine";
        case MaterialZoneIdEnum::None: return "None";
    }
    // Reached only for a value outside the named zones, which is then shown as its number.
    return std::to_string(static_cast<int>(zoneId));
}

int MaterialDataHandler::GetAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum zoneId) {
    std::string key = ForcedRewardKey(zoneId);
    // A zone without a daily key gives -1, which stays apart from a real count of 0.
    if (key.empty()) return -1;
    // The count is stored as a float and the cast cuts off decimals, so a small amount is added
    // first: 2.99995 becomes 3 instead of 2.
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(key, 0).value + 0.0001f);
}

void MaterialDataHandler::AddAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum zoneId) {
    auto& daily = EveryDayStorageDataHandler::Instance();
    std::string key = ForcedRewardKey(zoneId);
    if (!key.empty())
        daily.SayData(key, static_cast<float>(GetAlreadyForcedRewardMaterialTimesToday(zoneId) + 1));
    daily.SaveLocalData();
}

// Zones 1 to 3 map to 101 to 103 when unlocked and to 104 to 106 when locked; zone 2 gives 102 or
// 105. Other values would run into a neighbouring range, so they get 0.
RedPointPos MaterialDataHandler::ChangeMaterialZoneIdToRedPointPos(MaterialZoneIdEnum zoneId, bool isUnlocked) {
    int zone = static_cast<int>(zoneId);
    if (zone < 1 || zone > 3) return static_cast<RedPointPos>(0);  // no position
    return static_cast<RedPointPos>((isUnlocked ? 100 : 103) + zone);
}

std::string MaterialDataHandler::GetMaterialZoneAndPirUnlockConditionToString() {
    std::string text;
    AppendMaterialZoneAndPirUnlockCondition(text);
    return text;
}

// Adds "id,pits|" for each zone to whatever out already holds. A locked zone is written as -1,
// which sets it apart from an open zone with no pit: zone 1 with three pits and a locked zone 2
// give "1,3|2,-1|".
void MaterialDataHandler::AppendMaterialZoneAndPirUnlockCondition(std::string& out) {
    for (const auto& zone : Config().GetAllMaterialZoneConfigs()) {
        int pits = IsMaterialZoneUnlock(zone.id) ? GetUnlockedMaterialPitNum(zone.id) : -1;
        StrUtil::AppendInt(out, static_cast<int>(zone.id));
        out += ',';
        StrUtil::AppendInt(out, pits);
        out += '|';
    }
}

DataHandlerCallResult MaterialDataHandler::TryUnlockMaterialSystem() {
    // Refusing a second unlock keeps the event from being raised again for a system that is
    // already open.
    if (_storage->isUnlockMaterialSystem) return DataHandlerCallResult::GetFail("已经解锁过了");
    // The system has no exp threshold of its own here; it opens at the one set for GlacierForest.
    if (!Items().IsExpEnough(Config().GetUnlockMaterialZoneNeedExp(MaterialZoneIdEnum::GlacierForest)))
        return DataHandlerCallResult::GetFail("经营值不够");
    _storage->isUnlockMaterialSystem = true;
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().unlockMaterialSystemEvent.Invoke();
    return DataHandlerCallResult::GetSucc();
}

DataHandlerCallResult MaterialDataHandler::TryUnlockMaterialZone(MaterialZoneIdEnum zoneId) {
    auto* record = GetMaterialZoneStorageModel(zoneId);
    if (!record || !Config().IsMaterialZoneContainThisId(zoneId)) return DataHandlerCallResult::GetFail("区域ID输入有误");
    if (!Items().IsExpEnough(Config().GetUnlockMaterialZoneNeedExp(zoneId)))
        return DataHandlerCallResult::GetFail("经营值不够");
    // Set before the pit and material calls below, since both refuse a locked zone.
    record->isUnlock = true;
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().unlockMaterialZoneEvent.Invoke(zoneId);
    // Tries to open the zone's next pit and material along with it. Their results are ignored, so
    // the zone's unlock still succeeds when, for example, the coins don't cover the pit.
    TryUnlockMaterialPit(zoneId);
    TryUnlockMaterial(zoneId);
    // Clears the mark that belongs to the locked state, such as 104 for zone 1.
    EventMgr::Instance().RedPointClearEvent.Invoke(ChangeMaterialZoneIdToRedPointPos(zoneId, false));
    return DataHandlerCallResult::GetSucc("材料区域解锁成功");
}

DataHandlerCallResult MaterialDataHandler::TryUnlockMaterialPit(MaterialZoneIdEnum zoneId) {
    int pitId = -1;
    DataHandlerCallResult can = CanNextMaterialPitUnlock(zoneId, pitId);
    if (!can.result) return can;
    // Relies on Init having built a record for each configured pit; the pointer isn't tested.
    GetMaterialPitStorageModel(pitId)->state = MaterialPitStateEnum::Idle;
    // Only the coins are spent; exp is a threshold that was checked and stays as it is. One save
    // then covers both the open pit and the payment.
    Items().SpendItem(std::vector<BigNumItemData>{BigNumItemData::GetCoin(Config().GetUnlockMaterialPitNeedCoin(pitId))});
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().unlockMaterialPitEvent.Invoke(pitId);
    return DataHandlerCallResult::GetSucc("坑位解锁成功");
}

// Opens the next locked material in config order. It needs enough exp but costs nothing.
DataHandlerCallResult MaterialDataHandler::TryUnlockMaterial(MaterialZoneIdEnum zoneId) {
    if (!IsMaterialZoneUnlock(zoneId)) return ZoneFail("{0}区域未解锁", zoneId, CallResultEnum::ConditionNotMeet);
    int itemId = GetNextUnlockedMaterialId(zoneId);
    if (itemId == -1) return ZoneFail("{0}区域所有材料都已解锁", zoneId, CallResultEnum::MaxLevel);
    if (!Items().IsExpEnough(Config().GetUnlockMaterialNeedExp(itemId)))
        return ZoneFail("{0}区域下个材料解锁所需经营值不足", zoneId, CallResultEnum::ResNotEnough);
    GetMaterialStorageModel(itemId)->isUnlock = true;
    EventMgr::Instance().unlockMaterialEvent.Invoke(itemId);
    return DataHandlerCallResult::GetSucc("材料解锁成功");
}

// On success pitId names the pit that was started. It is -1 if the material can't be gathered or
// no pit is idle, so read it together with the result.
DataHandlerCallResult MaterialDataHandler::TryStartGatherMaterial(int itemId, int& pitId) {
    pitId = -1;
    if (!IsMaterialUnlock(itemId)) return DataHandlerCallResult::GetFail("材料未解锁", CallResultEnum::ConditionNotMeet);
    auto material = Config().GetMaterialConfigsById(itemId);
    if (!material) return DataHandlerCallResult::GetFail("材料未解锁", CallResultEnum::ConditionNotMeet);
    pitId = GetOneIdleMaterialPit(material->materialConfig->zoneId);
    if (pitId == -1) return DataHandlerCallResult::GetFail("没有空闲坑位");
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::GatherMaterial);
    auto* pit = GetMaterialPitStorageModel(pitId);
    // State, material and start time are all set before the save and the event, so neither the
    // saved data nor a listener sees a Working pit with old values.
    pit->state = MaterialPitStateEnum::Working;
    pit->materialItemId = itemId;
    pit->startWorkingTime = DateUtil::GetTimestamp();
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().materialPitStartWorkingEvent.Invoke(pitId);
    return DataHandlerCallResult::GetSucc("成功开始采集");
}

// The normal way to Complete: the pit must be Working and its time must be up. The material id
// stays in the record, because the reward reads it later.
DataHandlerCallResult MaterialDataHandler::TryCompleteGatherMaterial(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    if (!pit || pit->state != MaterialPitStateEnum::Working || IsMaterialPitTiming(pitId))
        return DataHandlerCallResult::GetFail("不在采集状态或采集未结束");
    pit->state = MaterialPitStateEnum::Complete;
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().materialPitCompleteEvent.Invoke(pitId);
    return DataHandlerCallResult::GetSucc();
}

// Clears the material id as well, so a caller has to pay out the reward before calling this.
void MaterialDataHandler::SetPitIdle(MaterialPitStorageModel& pit) {
    pit.state = MaterialPitStateEnum::Idle;
    pit.startWorkingTime = 0;
    pit.materialItemId = 0;
}

DataHandlerCallResult MaterialDataHandler::TryRewardSingleMaterial(int pitId) {
    auto* pit = GetMaterialPitStorageModel(pitId);
    if (!pit || pit->state != MaterialPitStateEnum::Complete) return DataHandlerCallResult::GetFail("坑位状态不是待收获状态");
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::RewardSingleMaterial);
    Items().GainItem(pit->materialItemId, BigNumber(1));
    const auto* config = Config().GetMaterialPitConfigById(pitId);
    // The event carries the zone and not the pit, so it is looked up in the pit's config; None
    // stands in if there is no row.
    MaterialZoneIdEnum zone = config ? config->zoneId : MaterialZoneIdEnum::None;
    SetPitIdle(*pit);
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().materialPitRewardEvent.Invoke(zone);
    return DataHandlerCallResult::GetSucc("成功收获材料");
}

DataHandlerCallResult MaterialDataHandler::TryRewardMaterial(MaterialZoneIdEnum zoneId) {
    if (!Config().IsMaterialZoneContainThisId(zoneId)) return DataHandlerCallResult::GetFail("区域ID输入有误");
    if (!IsMaterialZoneUnlock(zoneId)) return DataHandlerCallResult::GetFail("区域未解锁");
    // The ids are collected into a separate list first, so turning pits idle in the loop doesn't
    // affect which ones are visited.
    auto complete = GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Complete);
    if (complete.empty()) return DataHandlerCallResult::GetFail("当前没有可收获的资源");
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::RewardMaterials);
    // Each pit pays one unit of its own material, then one save and one event cover the whole
    // batch: three complete pits give three units and a single event.
    for (int pitId : complete) {
        auto* pit = GetMaterialPitStorageModel(pitId);
        Items().GainItem(pit->materialItemId, BigNumber(1));
        SetPitIdle(*pit);
    }
    MainDataHandler::SaveLocalData();
    EventMgr::Instance().materialPitRewardEvent.Invoke(zoneId);
    return DataHandlerCallResult::GetSucc("成功收获材料");
}

// Finishes the zone's working pits whatever time they have left. Nothing is paid out here: the
// pits become Complete and keep their material id for a later reward call. A zone with no working
// pit still returns success.
DataHandlerCallResult MaterialDataHandler::TryCompleteMaterialForced(MaterialZoneIdEnum zoneId) {
    if (!Config().IsMaterialZoneContainThisId(zoneId)) return DataHandlerCallResult::GetFail("区域ID输入有误");
    if (!IsMaterialZoneUnlock(zoneId)) return DataHandlerCallResult::GetFail("区域未解锁");
    for (int pitId : GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Working)) {
        GetMaterialPitStorageModel(pitId)->state = MaterialPitStateEnum::Complete;
        // Raised once per pit, unlike the single save after the loop. A listener sees its own pit
        // as Complete, while later ones in the list may still be Working.
        EventMgr::Instance().materialPitCompleteEvent.Invoke(pitId);
    }
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc("成功强制完成材料采集");
}

}  // namespace game
