#pragma once
#include "game/effects/IEffectPark.h"

namespace game {

// The park as effects meet it: the park camera's view test, its culling grid, the zone managers and the gathering
// sites as build targets, the hot-sell page's coin point and the signed contract's reward from the bidding rules.
class ParkEffectSeam : public IEffectPark {
public:
    bool TickIsCamera(eng::Vector3 pos) override;
    std::shared_ptr<void> AddStaticSkeletonsToCullingGrid(
        eng::GameObject& body, const std::vector<eng::Ref<eng::SkeletonAnimation>>& skeletons) override;
    IZoneUnlockEffect* GetZoneUnlockTarget(int zoneId) override;
    IZoneUnlockEffect* GetArchitectureByType(int materialZoneId) override;
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override;
    BigNumber GetCurBiddingReward() override;
};

}  // namespace game
