#pragma once
#include "game/ui/upgrade/IUpgradePark.h"

namespace game {

// The upgrade presentations over the park: camera moves through `CameraFocusMgr` at the object's own zoom level,
// effect positions from its focus rows, zone builds through `SceneBuildEffectMgr` (one presentation per batch),
// the quick-upgrade ring through `BuildingQuickUpgradeMgr`.
class UpgradeParkAdapter : public IUpgradePark {
public:
    void FocusByParkObjId(parkObjIdEnum id, Action arrived) override;
    void ResumeCamera() override;
    eng::Vector3 FocusPosition(parkObjIdEnum id) override;
    void TryPlayZoneEffect(parkObjIdEnum zoneId, Action play) override;
    void FocusOnUpdateBuilding(parkObjIdEnum buildingId) override;
};

}  // namespace game
