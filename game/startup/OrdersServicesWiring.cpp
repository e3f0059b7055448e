/*
 * Connects the orders feature to the camera, screen lock, effects, ads, analytics, object factory
 * and path finding, so the feature sees only the IOrdersServices interface. Install registers one
 * shared instance with OrdersServices, and every call then looks up the scene's managers afresh,
 * since they may be absent. Camera moves and effects run their completion at once when their
 * manager is missing, which keeps a chain of order steps moving. The prefab and courier loaders
 * log an error in that case, and the courier's path degrades to a simpler one.
 */
#include "game/startup/OrdersServicesWiring.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/zones/LeaveParkMgr.h"
#include "game/services/AdBtnPosEnum.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"

namespace game {
namespace {

// Runs a completion directly when no manager can take it; an empty one is allowed and skipped.
void Run(const IOrdersServices::Action& action) {
    if (action) action();
}

// A completion for the effect service; the orders' own completions check their owners themselves.
EffectCallback Call(IOrdersServices::Action action) {
    if (!action) return {};
    return EffectCallback::Static("orders effect", std::move(action));
}

// Null when the scene has no LeaveParkMgr or that manager has no path finder set; FindCourierPath
// treats both alike.
PathFindingMgr* ExitPathFinder() {
    LeaveParkMgr* exit = LeaveParkMgr::instance;
    return exit ? exit->pathFindingMgr.Get() : nullptr;
}

}  // namespace

void OrdersServicesWiring::Install() { OrdersServices::Set(std::make_shared<OrdersServicesWiring>()); }

void OrdersServicesWiring::FocusByPos(eng::Vector3 pos, int focusLevel, Action complete) {
    // The completion is moved only in the branch that has a camera, so the else branch still holds
    // the original and can run it. The same pattern repeats in the effect calls below. The focus
    // level travels as an int through the interface and is cast back here without a range check,
    // so callers must pass a FocusLevelEnum value.
    if (CameraFocusMgr* camera = CameraFocusMgr::instance)
        camera->FocusByPos(pos, static_cast<FocusLevelEnum>(focusLevel), std::move(complete));
    else
        Run(complete);
}

void OrdersServicesWiring::FocusForMaterialGatherEntrance(eng::Vector3 pos, int focusLevel, Action complete) {
    if (CameraFocusMgr* camera = CameraFocusMgr::instance)
        camera->FocusForMaterialGatherEntrance(pos, static_cast<FocusLevelEnum>(focusLevel), std::move(complete));
    else
        Run(complete);
}

void OrdersServicesWiring::ResumeCamera() {
    if (CameraFocusMgr* camera = CameraFocusMgr::instance) camera->ResumeCamera();
}

void OrdersServicesWiring::LockFullScreen(float seconds) { ParkScreenLock::LockFullScreen(seconds); }

void OrdersServicesWiring::UnlockFullScreen() { ParkScreenLock::UnlockFullScreen(); }

// The effect service finds the site itself (the park's answer for the zone), so the target is not passed on.
void OrdersServicesWiring::PlayMaterialBuildEffect(eng::Vector3 pos, MaterialZoneIdEnum zone, IZoneUnlockEffect*,
                                                   Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayMaterialBuildEffect(pos, static_cast<int>(zone), Call(std::move(complete)));
    else
        Run(complete);
}

void OrdersServicesWiring::PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* target, Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayCommonBuildEffect(pos, target, Call(std::move(complete)));
    else
        Run(complete);
}

void OrdersServicesWiring::PlayFlyObjEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos,
                                            eng::Vector3 endPos, float exTime, Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayFlyObjEffect(std::move(sprite), startPos, endPos, exTime, Call(std::move(complete)));
    else
        Run(complete);
}

void OrdersServicesWiring::PlayFishJump(eng::Vector3 localPos, eng::Transform* parent, int jumpDir, Action complete) {
    // The jump is placed in two dimensions: x and y of the local position are kept and z is
    // dropped, so (3, 4, 9) becomes (3, 4).
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayFishJump({localPos.x, localPos.y}, parent, jumpDir, Call(std::move(complete)));
    else
        Run(complete);
}

void OrdersServicesWiring::PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayFlyCoinToCoinUIEffect(fromPos, Call(std::move(complete)), {});
    else
        Run(complete);
}

void OrdersServicesWiring::PlayFlyManyCoinEffect(Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayFlyManyCoinEffect(Call(std::move(complete)));
    else
        Run(complete);
}

// Both outcomes are handed to AdMgr, which decides which one runs. The button position must be the
// number of an AdBtnPosEnum value, as it is cast unchecked.
void OrdersServicesWiring::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void OrdersServicesWiring::Analytics(OrdersAnalyticsEnum event) {
    auto& analysis = AnalysisMgr::Instance();
    switch (event) {
// Each name in ORDERS_ANALYTICS_VALUES expands to one case that calls the AnalysisMgr method of
// the same name. A value added to that list therefore needs a method spelled the same, or this
// switch does not compile. A number outside the list matches no case and reports nothing.
#define X(n) \
    case OrdersAnalyticsEnum::n: analysis.n(); return;
        ORDERS_ANALYTICS_VALUES(X)
#undef X
    }
}

void OrdersServicesWiring::LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) {
    if (GameSceneObjMgr* factory = GameSceneObjMgr::instance)
        factory->LoadGatherMaterialPrefab(name, std::move(complete));
    else
        LogUtil::LogErr("orders: no scene object factory for GatherMaterialFloor/" + name);
}

// The locked-zone folder's template, made without a parent: the caller hangs it where it belongs.
void OrdersServicesWiring::LoadNotUnlockPrefab(const std::string& name, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        LogUtil::LogErr("orders: no asset manager for NotUnlockZone/" + name);
        return;
    }
    // The name is captured by value because the load may finish after the caller's string is gone;
    // it is still needed for the error message.
    assets->GetNotUnlockPrefab(name, [name, complete = std::move(complete)](GameAssetsMgr::TemplatePtr loaded) {
        if (!loaded) {
            LogUtil::LogErr("orders: template NotUnlockZone/" + name + " did not load");
            return;
        }
        eng::GameObject* go = eng::TemplateInstantiator::Instantiate(*loaded, nullptr);
        // The completion runs only with a real object: a failed load has returned above, and a
        // failed instantiation stops here. The receiver need not test for null.
        if (go && complete) complete(go);
    });
}

void OrdersServicesWiring::CreateOnePostman(eng::Vector3 pos, ObjDone complete) {
    if (GameSceneObjMgr* factory = GameSceneObjMgr::instance)
        factory->CreateOnePostman(pos, std::move(complete));
    else
        LogUtil::LogErr("orders: no scene object factory for the courier");
}

std::vector<eng::Vector3> OrdersServicesWiring::FindCourierPath(eng::Vector3 from) {
    GuestGenMgr* spawner = GuestGenMgr::instance;
    // Index 0 is read only after the list is known to be non-empty; a missing spawner, an empty
    // list and a node that no longer resolves all end as null.
    PathFindingNode* spawn = spawner && !spawner->bornNodeList.empty() ? spawner->bornNodeList[0].Get() : nullptr;
    if (!spawn) {
        LogUtil::LogWarn("orders: no guest spawn point for the courier");
        // A path of one point means the courier has nowhere to go and stays at its start.
        return {from};
    }
    eng::Vector3 to = spawn->transform().position();
    if (PathFindingMgr* paths = ExitPathFinder()) {
        // An empty point list counts as no path and falls through to the straight line. From (1,
        // 0, 0) to a spawn node at (5, 0, 0), that line is just those two points.
        PathData path = paths->FindPath(from, *spawn);
        if (!path.pointList.empty()) return path.pointList;
    }
    LogUtil::LogWarn("orders: no park path for the courier; it walks straight to the spawn point");
    return {from, to};
}

}  // namespace game
