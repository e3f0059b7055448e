#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/core/records/MaterialZoneIdEnum.h"
#include "game/features/orders/OrdersAnalyticsEnum.h"

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

class IZoneUnlockEffect;

// What the materials and orders need of the park scene, the effects, the ads, the analytics and the main page.
// OrdersServices holds the one in use; start-up wires the game's own.
class IOrdersServices {
public:
    using Action = std::function<void()>;
    using ObjDone = std::function<void(eng::GameObject*)>;

    // Zoom levels of the camera moves (the focus level's camera size; DoNotChange keeps the size).
    static constexpr int FocusDoNotChange = 0;
    static constexpr int FocusBig = 10;
    static constexpr int FocusFoodLevel = 20;

    virtual ~IOrdersServices() = default;

    // Camera.
    virtual void FocusByPos(eng::Vector3 pos, int focusLevel, Action complete) = 0;
    virtual void FocusForMaterialGatherEntrance(eng::Vector3 pos, int focusLevel, Action complete) = 0;
    virtual void ResumeCamera() = 0;
    // Full-screen input lock of the main page.
    virtual void LockFullScreen(float seconds) = 0;
    virtual void UnlockFullScreen() = 0;
    // Effects.
    virtual void PlayMaterialBuildEffect(eng::Vector3 pos, MaterialZoneIdEnum zone, IZoneUnlockEffect* target,
                                         Action complete) = 0;
    virtual void PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* target, Action complete) = 0;
    virtual void PlayFlyObjEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos, eng::Vector3 endPos,
                                  float exTime, Action complete) = 0;
    virtual void PlayFishJump(eng::Vector3 localPos, eng::Transform* parent, int jumpDir, Action complete) = 0;
    virtual void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete) = 0;
    virtual void PlayFlyManyCoinEffect(Action complete) = 0;
    // A rewarded ad for a placement (an AdBtnPosEnum value); exactly one of the two runs.
    virtual void WatchRewardAd(int adBtnPos, Action success, Action fail) = 0;
    // One analytics event of the catalogue.
    virtual void Analytics(OrdersAnalyticsEnum event) = 0;
    // The scene-object factory.
    virtual void LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) = 0;
    virtual void LoadNotUnlockPrefab(const std::string& name, ObjDone complete) = 0;
    virtual void CreateOnePostman(eng::Vector3 pos, ObjDone complete) = 0;
    // The courier's way from a point to the first guest spawn point.
    virtual std::vector<eng::Vector3> FindCourierPath(eng::Vector3 from) = 0;
};

}  // namespace game
