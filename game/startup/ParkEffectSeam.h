#pragma once
#include "game/effects/IEffectPark.h"

namespace game {

// The park as effects meet it: the park camera's view test, its culling grid, the zone managers and the gathering
// sites as build targets, and the hot-sell page's coin point. The signed bidding's reward has no owner in the game
// yet: until the bidding is there it is nothing.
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
