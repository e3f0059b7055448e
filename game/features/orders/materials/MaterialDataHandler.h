#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/EventTypes.h"
#include "game/features/orders/materials/MaterialZoneStateEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The material-gathering state inside the park record and its rules: unlocks of the feature, the zones, their
// pits and materials, gatherings in the pits, their completion by time or by an ad, and their collection. The
// gathered materials are ordinary items of the inventory.
class MaterialDataHandler {
public:
    static MaterialDataHandler& Instance();

    // Keeps the record and adds a default record for every configured material, pit and zone it lacks.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);

    MaterialStorageModel* GetMaterialStorageModel(int itemId);
    MaterialPitStorageModel* GetMaterialPitStorageModel(int pitId);
    MaterialZoneStorageModel* GetMaterialZoneStorageModel(MaterialZoneIdEnum zoneId);

    bool IsUnlockMaterialSystem() const;
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum zoneId);
    bool IsMaterialUnlock(int itemId);
    MaterialPitStateEnum GetMaterialPitState(int pitId);
    int64_t GetMaterialPitStartWorkingTime(int pitId);
    int GetMaterialIdByPit(int pitId);
    MaterialZoneStateEnum GetMaterialZoneState(MaterialZoneIdEnum zoneId);
    int GetUnlockedMaterialNum();
    int GetUnlockedMaterialNum(MaterialZoneIdEnum zoneId);
    int GetTotalMaterialNum() const;
    int GetUnlockedMaterialZoneNum();
    int GetUnlockedMaterialPitNum(MaterialZoneIdEnum zoneId);
    int GetNotWorkingMaterialPitNum(MaterialZoneIdEnum zoneId);
    MaterialZoneIdEnum GetNextUnlockedMaterialZoneId();
    int GetNextUnlockedMaterialId(MaterialZoneIdEnum zoneId);
    int GetNextUnlockedMaterialPitId(MaterialZoneIdEnum zoneId);
    int GetOneIdleMaterialPit(MaterialZoneIdEnum zoneId);
    std::vector<int> GetMaterialPitIdInStateByZone(MaterialZoneIdEnum zoneId, MaterialPitStateEnum state);
    // Working and its time not yet run out (wall-clock seconds).
    bool IsMaterialPitTiming(int pitId);
    bool CanMaterialZoneReward(MaterialZoneIdEnum zoneId);
    DataHandlerCallResult CanNextMaterialPitUnlock(MaterialZoneIdEnum zoneId, int& pitId);
    // {item id, owned amount} of every configured material owned, in table order.
    std::vector<BigNumItemData> GetAllOwnMaterial();
    bool IsNeedThisMaterialInCurOrders(int materialId);
    int GetAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum zoneId);
    static RedPointPos ChangeMaterialZoneIdToRedPointPos(MaterialZoneIdEnum zoneId, bool isUnlocked);
    // "zone,pits|" per zone in table order, -1 for a locked zone.
    std::string GetMaterialZoneAndPirUnlockConditionToString();
    void AppendMaterialZoneAndPirUnlockCondition(std::string& out);

    DataHandlerCallResult TryUnlockMaterialSystem();
    DataHandlerCallResult TryUnlockMaterialZone(MaterialZoneIdEnum zoneId);
    DataHandlerCallResult TryUnlockMaterialPit(MaterialZoneIdEnum zoneId);
    DataHandlerCallResult TryUnlockMaterial(MaterialZoneIdEnum zoneId);
    DataHandlerCallResult TryStartGatherMaterial(int itemId, int& pitId);
    DataHandlerCallResult TryCompleteGatherMaterial(int pitId);
    DataHandlerCallResult TryRewardSingleMaterial(int pitId);
    DataHandlerCallResult TryRewardMaterial(MaterialZoneIdEnum zoneId);
    DataHandlerCallResult TryCompleteMaterialForced(MaterialZoneIdEnum zoneId);
    void AddAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum zoneId);

    // The daily-store key of a zone's forced completions; empty for another id.
    static std::string ForcedRewardKey(MaterialZoneIdEnum zoneId);
    // The zone's enumerator name (filled into the zone-bound refusals).
    static std::string ZoneName(MaterialZoneIdEnum zoneId);

private:
    void TryBuildAllMaterialStorage();
    void TryBuildAllMaterialPitStorage();
    void TryBuildAllMaterialZoneStorage();
    static void SetPitIdle(MaterialPitStorageModel& pit);
    static DataHandlerCallResult ZoneFail(const std::string& text, MaterialZoneIdEnum zoneId, CallResultEnum code);

    std::shared_ptr<GamePlayStorageModel> _storage = std::make_shared<GamePlayStorageModel>();
};

}  // namespace game
