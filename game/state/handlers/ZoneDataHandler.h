#pragma once
#include <memory>
#include <string>

#include "game/core/config/ZoneConfig.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The zones' saved unlock state and the zone unlock with the buildings and devices it brings.
class ZoneDataHandler {
public:
    static ZoneDataHandler& Instance();

    // Keeps the park record and appends an entry for every zone row without one (locked but in the
    // developer mode).
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    // Unlocks the zones open from the start whose entry is missing or locked.
    void DelayInit();
    DataHandlerCallResult TryUnlockZone(parkObjIdEnum zoneId);
    DataHandlerCallResult CheckCanZoneUnlock(const ZoneConfig* config);
    DataHandlerCallResult CheckCanZoneUnlock(parkObjIdEnum zoneId);
    ZoneStorageModel* GetZoneStorage(parkObjIdEnum zoneId, bool logErr);
    bool IsZoneUnlock(parkObjIdEnum zoneId);
    // Every unlocked zone's id followed by "|", in saved order.
    std::string GetUnlockZoneIdForReport() const;
    void AppendUnlockZoneIdForReport(std::string& out) const;

private:
    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
