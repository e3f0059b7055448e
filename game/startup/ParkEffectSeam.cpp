#include "game/startup/ParkEffectSeam.h"

#include "game/park/camera/InputTargetCamera.h"

namespace game {

bool ParkEffectSeam::TickIsCamera(eng::Vector3 pos) {
    return InputTargetCamera::instance ? InputTargetCamera::instance->TickIsCamera(pos)
                                       : EffectParkStandIn::TickIsCamera(pos);
}

}  // namespace game
