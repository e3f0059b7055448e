#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/playzone/PlayZoneDeviceSingle.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {

class Guest;

// The arcade (zone 10004): single-player machines, each one device with one place; guests are offered a free
// machine at random.
class PlayZoneMgr : public ZoneInstance<PlayZoneMgr> {
public:
    std::vector<eng::Ref<PlayZoneDeviceSingle>> playZoneDevices;
    std::vector<eng::Ref<PlayZoneMachineUnit>> playZoneMachines;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    // An unlocked free machine, uniformly at random; null when none.
    PlayZoneMachineUnit* GetFreeMachine();
    eng::Vector3 GetStartPoint() const;

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("playZoneDevices", playZoneDevices);
        v("playZoneMachines", playZoneMachines);
    }

private:
    void OnGuestRemove(Guest* guest);

    std::vector<PlayZoneMachineUnit*> _keptFree;  // the pick's list, kept from pick to pick
};

}  // namespace game
