#pragma once
#include "game/features/orders/IOrdersServices.h"

namespace game {

// The materials' and orders' services of the running game: the park camera's focus moves, the main page's screen
// lock, the effect service's builds and flights, the platform's ads and analytics, the park's object factory, and
// the park exit's path finder for the courier. A part missing from the scene (no camera, no effect service, no
// factory) leaves the call's completion to run at once, so nothing waits for it.
class OrdersServicesWiring : public IOrdersServices {
public:
    // Puts it in place.
    static void Install();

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
    // From the point to the guest spawner's first spawn node along the park exit's paths; straight there (with a
    // warning) when the park has no exit path finder or no path; only the start without a spawn node.
    std::vector<eng::Vector3> FindCourierPath(eng::Vector3 from) override;
};

}  // namespace game
