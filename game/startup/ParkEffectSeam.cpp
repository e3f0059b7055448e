#include "game/startup/ParkEffectSeam.h"

#include "game/features/events/HotSellMgr.h"
#include "game/park/camera/InputTargetCamera.h"

namespace game {

bool ParkEffectSeam::TickIsCamera(eng::Vector3 pos) {
    return InputTargetCamera::instance ? InputTargetCamera::instance->TickIsCamera(pos)
                                       : EffectParkStandIn::TickIsCamera(pos);
}

eng::Vector2 ParkEffectSeam::GetHotSellFlyCoinLocalPosInGameUI() {
    const eng::Vector3 at = HotSellMgr::Instance().GetHotSellFlyCoinLocalPosInGameUI();
    return {at.x, at.y};
}

}  // namespace game
