#pragma once
#include "game/effects/EffectParkStandIn.h"

namespace game {

// The park as effects meet it: the camera's view test from the park camera, the hot-sell page's coin point and
// the signed contract's reward from the bidding rules. The build targets are still answered by the stand-in until
// their owners land.
class ParkEffectSeam : public EffectParkStandIn {
public:
    bool TickIsCamera(eng::Vector3 pos) override;
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override;
    BigNumber GetCurBiddingReward() override;
};

}  // namespace game
