/*
 * Holds the daily counters in one in-memory record that is read from its file on loading and
 * written back by SaveLocalData. GetData and SayData work on the map alone. A write through
 * SayData also stamps the time, and the next load compares that stamp with the reset hour to
 * decide whether the counters still count.
 */
#include "game/state/handlers/EveryDayStorageDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/util/DateUtil.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

EveryDayStorageDataHandler& EveryDayStorageDataHandler::Instance() {
    return eng::SingletonInstance<EveryDayStorageDataHandler>();
}

void EveryDayStorageDataHandler::LoadLocalData() {
    auto loaded = StoreUtil::Load<EveryDayStorageModel>(StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH);
    if (!loaded) {
        storage = EveryDayStorageModel{};
        Stamp();
        return;
    }
    storage = std::move(*loaded);
    // The reset is tested on loading alone, so a session that runs past the reset hour keeps its
    // counters until the next load.
    if (DateUtil::CheckIsTimePassTargetOclock(storage.lastSaveDayOfYear, storage.lastHour, RESET_HOUR,
                                              storage.lastSaveYear))
        storage.storageMap.clear();
}

void EveryDayStorageDataHandler::SaveLocalData() {
    SaveFileWriter::Save(StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH, storage);
}

EveryDayStorageDataItem EveryDayStorageDataHandler::GetData(const std::string& key, float defaultValue) {
    // An existing counter keeps its value; the default matters only while the key is absent.
    auto [it, added] = storage.storageMap.try_emplace(key, defaultValue);
    return {it->second};
}

void EveryDayStorageDataHandler::SayData(const std::string& key, float value) {
    storage.storageMap[key] = value;
    Stamp();
}

void EveryDayStorageDataHandler::Stamp() {
    storage.lastSaveDayOfYear = DateUtil::GetDayOfYear();
    storage.lastSaveYear = DateUtil::GetYear();
    storage.lastHour = DateUtil::GetHour();
}

}  // namespace game
