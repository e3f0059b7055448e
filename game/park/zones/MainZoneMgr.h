#pragma once
#include <vector>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/SceneInstance.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class Guest;

// The guests in the park and the park's capacity. At start-up it brings up the zones of the entrance road and
// the service zones; while it lives, the economy reads the capacity from it.
class MainZoneMgr : public SceneInstance<MainZoneMgr> {
public:
    std::vector<Guest*> guests;
    int parkMaxGuestNum = 10;

    void Awake() override;
    void OnDestroy() override;
    void Init();

    int GetNumInPark() const { return static_cast<int>(guests.size()); }
    int GetParkMaxGuestNum() const { return parkMaxGuestNum; }
    bool CanGuestEnter() const { return GetNumInPark() < parkMaxGuestNum; }
    float GetGuestFullRate() const { return static_cast<float>(GetNumInPark()) / static_cast<float>(parkMaxGuestNum); }
    void UpdateParkGuestMaxNum();

private:
    void OnGuestEnterPark(Guest* guest);
    void OnGuestLeavePark(Guest* guest);
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
};

}  // namespace game
