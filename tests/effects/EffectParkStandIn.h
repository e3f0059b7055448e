#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/effects/EffectParts.h"
#include "game/effects/IEffectPark.h"

namespace game {

// The park as effects see it in a scene without one: the view test on the main camera, and build targets, the
// hot-sell coin point and the bidding reward as the test sets them.
class EffectParkStandIn : public IEffectPark {
public:
    bool TickIsCamera(eng::Vector3 pos) override {
        eng::Camera* camera = EffectParts::MainCamera();
        if (!camera) return false;
        eng::OrthographicView view = camera->View();
        eng::Vector3 centre = camera->transform().position();
        return centre.x - view.HalfWidth() < pos.x && pos.x < centre.x + view.HalfWidth() &&
               centre.y - view.HalfHeight() < pos.y && pos.y < centre.y + view.HalfHeight();
    }
    // Written down, each as its body and skeletons.
    std::shared_ptr<void> AddStaticSkeletonsToCullingGrid(
        eng::GameObject& body, const std::vector<eng::Ref<eng::SkeletonAnimation>>& skeletons) override {
        gridItems.push_back({eng::Ref<eng::GameObject>(&body), skeletons});
        return std::make_shared<int>(0);
    }
    IZoneUnlockEffect* GetZoneUnlockTarget(int zoneId) override { return Lookup(zoneTargets, zoneId); }
    IZoneUnlockEffect* GetArchitectureByType(int materialZoneId) override {
        return Lookup(materialSites, materialZoneId);
    }
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() override { return hotSellCoinPoint; }
    BigNumber GetCurBiddingReward() override { return biddingReward; }

    struct GridItem {
        eng::Ref<eng::GameObject> body;
        std::vector<eng::Ref<eng::SkeletonAnimation>> skeletons;
    };
    std::vector<GridItem> gridItems;
    std::map<int, IZoneUnlockEffect*> zoneTargets;
    std::map<int, IZoneUnlockEffect*> materialSites;
    eng::Vector2 hotSellCoinPoint;
    BigNumber biddingReward;

private:
    static IZoneUnlockEffect* Lookup(const std::map<int, IZoneUnlockEffect*>& targets, int id) {
        auto it = targets.find(id);
        return it == targets.end() ? nullptr : it->second;
    }
};

}  // namespace game
