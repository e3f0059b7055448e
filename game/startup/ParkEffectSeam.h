#pragma once
#include "game/effects/EffectParkStandIn.h"

namespace game {

// The park as effects meet it: the camera's view test from the park camera and the hot-sell page's coin point.
// The build targets and the bidding reward are still answered by the stand-in until their owners land.
class ParkEffectSeam : public EffectParkStandIn {
public:
    bool TickIsCamera(eng::Vector3 pos) override;
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override;
};

}  // namespace game
