#pragma once
#include <map>

#include "game/effects/IEffectPark.h"

namespace game {

// The park as effects see it until the zones answer: the view test on the main camera, and build targets that
// whoever owns them registers by id.
class EffectParkStandIn : public IEffectPark {
public:
    bool TickIsCamera(eng::Vector3 pos) override;
    IZoneUnlockEffect* GetZoneUnlockTarget(int zoneId) override;
    IZoneUnlockEffect* GetArchitectureByType(int materialZoneId) override;
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override { return hotSellCoinPoint; }
    BigNumber GetCurBiddingReward() override { return biddingReward; }

    std::map<int, IZoneUnlockEffect*> zoneTargets;
    std::map<int, IZoneUnlockEffect*> materialSites;
    eng::Vector2 hotSellCoinPoint;
    BigNumber biddingReward;
};

}  // namespace game
