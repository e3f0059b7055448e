#pragma once
#include <functional>

#include "game/features/orders/IOrdersServices.h"

namespace game {

// The services of a test scene without camera, effects or paths: camera moves end at once, the build effects call
// their target's slots at 2.65 s and 2.95 s and end at 4.55 s, ads follow the rewarded-ads outcome, the courier
// stays where it starts, and the rest leaves a log line.
class OrdersServicesStandIn : public IOrdersServices {
public:
    static constexpr float kGuardrailAt = 2.65f;
    static constexpr float kUnlockAt = 2.95f;
    static constexpr float kEffectEnd = 4.55f;

    void FocusByPos(eng::Vector3 pos, int focusLevel, Action complete) override;
    void FocusForMaterialGatherEntrance(eng::Vector3 pos, int focusLevel, Action complete) override;
    void ResumeCamera() override;
    void LockFullScreen(float seconds) override;
    void UnlockFullScreen() override;
    void PlayMaterialBuildEffect(eng::Vector3 pos, MaterialZoneIdEnum zone, IZoneUnlockEffect* target,
                                 Action complete) override;
    void PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* target, Action complete) override;
    void PlayFlyObjEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos, eng::Vector3 endPos,
                          float exTime, Action complete) override;
    void PlayFishJump(eng::Vector3 localPos, eng::Transform* parent, int jumpDir, Action complete) override;
    void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete) override;
    void PlayFlyManyCoinEffect(Action complete) override;
    void WatchRewardAd(int adBtnPos, Action success, Action fail) override;
    void Analytics(OrdersAnalyticsEnum event) override;
    void LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) override;
    void LoadNotUnlockPrefab(const std::string& name, ObjDone complete) override;
    void CreateOnePostman(eng::Vector3 pos, ObjDone complete) override;
    std::vector<eng::Vector3> FindCourierPath(eng::Vector3 from) override;

private:
    // The build effect's timeline; the target's slots are skipped when `alive` says it has gone.
    static void PlayBuildTimeline(IZoneUnlockEffect* target, std::function<bool()> alive, Action complete);
    static void Run(Action action);
};

}  // namespace game
