#pragma once
#include <memory>
#include <string>

#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/DeviceDTO.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The devices' saved records: entries at load, unlocks and upgrades, and the report's levels.
class DeviceDataHandler {
public:
    static DeviceDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage) {
        _storage = std::move(storage);
        TryBuildAllDeviceStorage();
    }
    // An entry (level 1, locked but in the developer mode) for every device of the table without one.
    void TryBuildAllDeviceStorage();
    DeviceStorageModel* GetDeviceStorage(parkObjIdEnum deviceId);
    DeviceStorageModel* GetStorage(parkObjIdEnum id) { return GetDeviceStorage(id); }
    // The view of the row of the saved level; null, with an error log, when that row is missing.
    std::shared_ptr<DeviceDTO> GetUsingDeviceData(parkObjIdEnum id);
    bool IsDeviceUnlock(parkObjIdEnum deviceId);
    int GetDeviceLevel(parkObjIdEnum deviceId);
    // The zone named by the level-1 row's zone condition is unlocked (true without such a condition).
    bool IsZoneUnlocked(parkObjIdEnum deviceId);
    // Buys the next level (level 1 unlocks); isNoConsume buys it for nothing. Saves also on a refusal.
    DataHandlerCallResult TryUpgrade(parkObjIdEnum id, bool isNoConsume);
    // The free unlock of a device open from the start when its zone opens.
    DataHandlerCallResult TryDefaultUnlockWhenZoneUnlock(parkObjIdEnum id);
    // "{device},{level}|" per saved device.
    std::string GetDeviceLevelDataForReport() const;
    void AppendDeviceLevelDataForReport(std::string& out) const;

private:
    int TargetLevel(const DeviceStorageModel& entry) const { return entry.isUnlock ? entry.level + 1 : 1; }
    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
