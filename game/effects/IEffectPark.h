#pragma once
#include "engine/core/Vector.h"
#include "game/core/util/BigNumber.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

// What effects need of the park and its features: the camera view test, the targets of the builds, the hot-sell
// page's coin point and the signed bidding's reward. The park wires its own answers at start-up.
class IEffectPark {
public:
    virtual ~IEffectPark() = default;
    // The position lies strictly inside the camera's view.
    virtual bool TickIsCamera(eng::Vector3 pos) = 0;
    // The zone manager a zone build unlocks (zone ids 10001 to 10007), null when there is none.
    virtual IZoneUnlockEffect* GetZoneUnlockTarget(int zoneId) = 0;
    // The gathering site of a material zone, null when there is none.
    virtual IZoneUnlockEffect* GetArchitectureByType(int materialZoneId) = 0;
    virtual eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() = 0;
    virtual BigNumber GetCurBiddingReward() = 0;
};

}  // namespace game
