#include "game/state/handlers/EveryDayStorageDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/state/handlers/StateClock.h"
#include "game/state/handlers/StateStore.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

EveryDayStorageDataHandler& EveryDayStorageDataHandler::Instance() {
    return eng::SingletonInstance<EveryDayStorageDataHandler>();
}

void EveryDayStorageDataHandler::LoadLocalData() {
    auto loaded = StateStore::Load<EveryDayStorageModel>(StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH);
    if (!loaded) {
        storage = EveryDayStorageModel{};
        Stamp();
        return;
    }
    storage = std::move(*loaded);
    if (StateClock::CheckIsTimePassTargetOclock(storage.lastSaveDayOfYear, storage.lastHour, RESET_HOUR,
                                                storage.lastSaveYear))
        storage.storageMap.clear();
}

void EveryDayStorageDataHandler::SaveLocalData() {
    StateStore::Save(StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH, storage);
}

EveryDayStorageDataItem EveryDayStorageDataHandler::GetData(const std::string& key, float defaultValue) {
    auto [it, added] = storage.storageMap.try_emplace(key, defaultValue);
    return {it->second};
}

void EveryDayStorageDataHandler::SayData(const std::string& key, float value) {
    storage.storageMap[key] = value;
    Stamp();
}

void EveryDayStorageDataHandler::Stamp() {
    auto now = StateClock::GetLocalDate();
    storage.lastSaveDayOfYear = now.dayOfYear;
    storage.lastSaveYear = now.year;
    storage.lastHour = now.hour;
}

}  // namespace game
