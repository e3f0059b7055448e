#pragma once
#include "engine/core/RoutineHandle.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayStepBase.h"

namespace game {

class IEasyPlayZoneDevice;
class RockingHorseDevice;

// The ride: a free rocking horse, 10 s on it with the progress bar, paid when it ends. An upgrade of the horse
// during the ride ends it at once (and pays it); the ride's own end then does nothing.
class GuestEasyPlayStep2 : public GuestEasyPlayStepBase {
public:
    using GuestEasyPlayStepBase::GuestEasyPlayStepBase;
    IEasyPlayZoneDevice* easyPlayZoneDevice = nullptr;
    bool isEalyFinished = false;

    void Enter() override;
    // Gives the horse back without paying (the guest is going away).
    void LetGo();

private:
    void FindDeviceAndWalk();
    void PlayDevice();
    void OnDeviceUpgrade(parkObjIdEnum deviceId);
    void FinishPlay();
    RockingHorseDevice* Horse() const;
    void Listen(bool on);

    bool _riding = false;
    eng::RoutineHandle _rideEnd;

public:
    void ResetForLife() override;
};

}  // namespace game
