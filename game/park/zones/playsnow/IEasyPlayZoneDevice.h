#pragma once
#include "engine/core/Vector.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class IEasyPlayGuest;

// A kiddie-area device with one place.
class IEasyPlayZoneDevice {
public:
    virtual ~IEasyPlayZoneDevice() = default;
    virtual eng::Vector3 GetEasyPlayZoneDevicePoint() = 0;
    virtual bool IsFull() = 0;
    virtual void EnterOnePeople() = 0;
    virtual void ReleaseOnePeople() = 0;
    virtual parkObjIdEnum GetEasyPlayZoneDeviceEnum() = 0;
    virtual bool IsUnlocked() = 0;
    // Pays the guest's play.
    virtual void CheckOut(IEasyPlayGuest* guest) = 0;
};

}  // namespace game
