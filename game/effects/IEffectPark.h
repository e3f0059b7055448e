#pragma once
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/util/BigNumber.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

// What effects need of the park and its features: the camera view test, the culling grid, the targets of the
// builds, the hot-sell page's coin point and the signed bidding's reward. The park wires its own answers at start-up.
class IEffectPark {
public:
    virtual ~IEffectPark() = default;
    // The position lies strictly inside the camera's view.
    virtual bool TickIsCamera(eng::Vector3 pos) = 0;
    // Files the skeletons with the culling grid as one static item placed by `body`; the item lives as long as
    // the returned handle (null when the park has no grid).
    virtual std::shared_ptr<void> AddStaticSkeletonsToCullingGrid(
        eng::GameObject& body, const std::vector<eng::Ref<eng::SkeletonAnimation>>& skeletons) = 0;
    // The zone manager a zone build unlocks (zone ids 10001 to 10007), null when there is none.
    virtual IZoneUnlockEffect* GetZoneUnlockTarget(int zoneId) = 0;
    // The gathering site of a material zone, null when there is none.
    virtual IZoneUnlockEffect* GetArchitectureByType(int materialZoneId) = 0;
    virtual eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() = 0;
    virtual BigNumber GetCurBiddingReward() = 0;
};

}  // namespace game
