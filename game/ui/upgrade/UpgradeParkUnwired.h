#pragma once
#include "game/ui/upgrade/IUpgradePark.h"

namespace game {

// What answers the upgrade presentations while start-up has not wired the park: every call logs an error line
// naming it; the camera does not move, positions are the origin, and every completion is still called at once so
// that no presentation waits for good.
class UpgradeParkUnwired : public IUpgradePark {
public:
    void FocusByParkObjId(parkObjIdEnum id, Action arrived) override;
    void ResumeCamera() override;
    eng::Vector3 FocusPosition(parkObjIdEnum id) override;
    void TryPlayZoneEffect(parkObjIdEnum zoneId, Action play) override;
    void FocusOnUpdateBuilding(parkObjIdEnum buildingId) override;

private:
    static void Unwired(const char* call, parkObjIdEnum id);
};

}  // namespace game
