/*
 * Owns the park record and drives the start-up of the gameplay handlers around it. Init loads the
 * record first, then passes the same shared object to one handler after another, so a change made
 * by one is seen by the others and ends up in the same file. Saving stamps the time last online
 * into the record before writing it. The remaining methods find waiting coins, route an unlock
 * question to the handler in charge of the id, and serve the developer cheats.
 */
#include "game/state/handlers/GamePlayDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/state/handlers/MascotDataHandler.h"
#include "game/state/handlers/SchoolGuestDataHandler.h"
#include "game/state/handlers/ParkRecordUsers.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {

namespace {

// The gain comes first so that the stock covers the use that follows with the same amount.
void GainAndUse(ItemDataHandler& items, int itemId, int amount) {
    items.GainItem(itemId, BigNumber(amount));
    items.UseItem(BigNumItemData(itemId, BigNumber(amount)));
}

}  // namespace

GamePlayDataHandler& GamePlayDataHandler::Instance() {
    return eng::SingletonInstance<GamePlayDataHandler>();
}

// The order matters: the record must be filled before a handler receives it, since handlers such
// as GuestDataHandler add missing entries and derive values from it straight away.
void GamePlayDataHandler::Init() {
    LoadLocalData();
    ZoneDataHandler::Instance().Init(gamePlayStorage_);
    BuildingDataHandler::Instance().Init(gamePlayStorage_);
    DeviceDataHandler::Instance().Init(gamePlayStorage_);
    PraiseDataHandler::Instance().Init(gamePlayStorage_);
    GuestDataHandler::Instance().Init(gamePlayStorage_);
    MascotDataHandler::Instance().Init(gamePlayStorage_);
    ResidentAdDataHandler::Instance().Init(gamePlayStorage_);
    // The feature handlers come after the resident boost and before the main tasks, which read their counters.
    ParkRecordUsers::Instance().HandOut(gamePlayStorage_);
    MainTaskDataHandler::Instance().Init(gamePlayStorage_);
    SchoolGuestDataHandler::Instance().Init(gamePlayStorage_);
    HotSellDataHandler::Instance().Init(gamePlayStorage_);
    EvaluationSystemDataHandler::Intstance().Init(gamePlayStorage_);
    // Runs once the handlers above hold the record.
    OfflineProfitDataHandler::Instance().UpdateData();
    ZoneDataHandler::Instance().DelayInit();
    // Saving comes last, after the handlers have completed the record, for example with locked
    // entries for new guest kinds.
    MainDataHandler::SaveLocalData();
}

// The loaded data is moved into the existing object instead of replacing the pointer, so handlers
// that already share the record see the new contents after a reload too.
void GamePlayDataHandler::LoadLocalData() {
    auto loaded = StoreUtil::Load<GamePlayStorageModel>(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH);
    if (loaded) {
        *gamePlayStorage_ = std::move(*loaded);
        return;
    }
    *gamePlayStorage_ = GamePlayStorageModel{};
    // A new park counts as online from this moment, not from the model's default time.
    gamePlayStorage_->lastOnlineTimeStamp = DateUtil::GetTimestamp();
}

void GamePlayDataHandler::SaveLocalData() {
    // Set before the write so that the file carries the new time; each call therefore moves it.
    gamePlayStorage_->lastOnlineTimeStamp = DateUtil::GetTimestamp();
    SaveFileWriter::Save(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH, *gamePlayStorage_);
}

// Gives a reference into the record, so changes to the coins need no storing back. Fetch it again
// after asking for another id, because adding an entry may move the existing ones.
StoreCoinStorage& GamePlayDataHandler::GetStoreCoinStorage(int id) {
    for (auto& entry : gamePlayStorage_->storeCoinStorages)
        if (entry.id == id) return entry;
    return gamePlayStorage_->storeCoinStorages.emplace_back(id);
}

// The id's kind picks the handler to ask. An id that is neither zone, device nor building is
// logged and counts as locked.
bool GamePlayDataHandler::CheckIsParkObjUnlock(int parkObjId) {
    auto id = static_cast<parkObjIdEnum>(parkObjId);
    if (CommonClassExtension::IsZoneId(parkObjId)) return ZoneDataHandler::Instance().IsZoneUnlock(id);
    if (CommonClassExtension::IsDevice(parkObjId)) return DeviceDataHandler::Instance().IsDeviceUnlock(id);
    if (CommonClassExtension::IsBuilding(parkObjId)) return BuildingDataHandler::Instance().IsBuildingUnlock(id);
    LogUtil::LogWarn("CheckIsParkObjUnlock error, id unlock: " + std::to_string(parkObjId));
    return false;
}

void GamePlayDataHandler::GetAllItem9999() {
    // The same guard as the unlock-all cheat: a shipped build never hands out items.
    if (GameConfig::IsProd()) return;
    constexpr int amount = 9999;
    auto& items = ItemDataHandler::Instance();
    // Both ends are included: 51000 to 51014 grants 15 items.
    auto gainRange = [&](int first, int last) {
        for (int id = first; id <= last; ++id) items.GainItem(id, BigNumber(amount));
    };
    gainRange(51000, 51014);
    gainRange(52300, 52312);
    gainRange(52700, 52702);
    items.GainItem(52800, BigNumber(amount));
    // These ids are used as soon as they are gained, while the ones above stay in stock.
    for (auto [first, last] : {std::pair{53100, 53107}, std::pair{53200, 53204}, std::pair{53300, 53302}})
        for (int id = first; id <= last; ++id) GainAndUse(items, id, amount);
}

// Sets the fields of the record directly instead of going through the handlers' unlock calls. The
// loops cover zones, buildings and devices; guest kinds are not among them.
void GamePlayDataHandler::UnlockAllParkObj() {
    if (GameConfig::IsProd()) return;
    for (auto& zone : gamePlayStorage_->zones) zone.isUnlock = true;
    for (auto& building : gamePlayStorage_->buildings) {
        building.isUnlocked = true;
        // Each property has its own maximum in the building tables, so the levels are looked up
        // one by one.
        for (auto& pair : building.propertyLevelList)
            pair.level = BuildingConfigMgr::Instance().GetPropertyMaxLevel(static_cast<PropertyIdEnum>(pair.id));
    }
    for (auto& device : gamePlayStorage_->devices) {
        device.isUnlock = true;
        device.level = DeviceConfigMgr::Instance().GetDeviceMaxLevel(device.id);
    }
    auto& tutorials = TutorialDataHandler::Instance();
    for (const char* key : {"airPlane", "badBehaviour", "Order", "materialGather"}) tutorials.RecordTutorialPass(key);
    auto& items = ItemDataHandler::Instance();
    items.GainItem(BigNumItemData::EXP, BigNumber(1066));
    for (int id : {53102, 53105, 53106}) GainAndUse(items, id, 1);
    // Comes after all the changes so that the written record includes them.
    SaveLocalData();
}

}  // namespace game
