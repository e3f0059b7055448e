/*
 * Answers the camera, effect, ad, analytics and prefab calls of the orders feature. Camera moves
 * and flying effects finish inside the call itself, so a caller must be ready for its callback
 * before making the call. Build effects are spread over timers of the time manager. Prefabs come
 * through the asset manager, and their callback runs once the object is in the scene; a failed
 * load gives no callback.
 */
#include "tests/orders/OrdersServicesStandIn.h"

#include <set>

#include "engine/bridge/RewardedAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

namespace {

// Reached through a singleton and not held per service object, so a name requested through one
// object counts for the others too.
struct StandInState {
    std::set<std::string> requestedGatherTemplates;
};

StandInState& State() { return eng::SingletonInstance<StandInState>(); }

// Instantiates a loaded template at the scene root; null (with a log line) when it did not load.
eng::GameObject* Spawn(const GameAssetsMgr::TemplatePtr& loaded, const std::string& what) {
    if (!loaded) {
        LogUtil::LogErr("orders: template " + what + " did not load");
        return nullptr;
    }
    return eng::TemplateInstantiator::Instantiate(*loaded, nullptr);
}

}  // namespace

// Callbacks are optional: an empty one is skipped.
void OrdersServicesStandIn::Run(Action action) {
    if (action) action();
}

void OrdersServicesStandIn::FocusByPos(eng::Vector3, int, Action complete) { Run(complete); }

void OrdersServicesStandIn::FocusForMaterialGatherEntrance(eng::Vector3, int, Action complete) { Run(complete); }

void OrdersServicesStandIn::ResumeCamera() {}

void OrdersServicesStandIn::LockFullScreen(float seconds) {
    LogUtil::Log("orders: screen lock for " + std::to_string(seconds) + " s");
}

void OrdersServicesStandIn::UnlockFullScreen() { LogUtil::Log("orders: screen unlock"); }

void OrdersServicesStandIn::PlayBuildTimeline(IZoneUnlockEffect* target, std::function<bool()> alive,
                                              Action complete) {
    TimeMgr* time = TimeMgr::instance;
    // With no time manager nothing can be delayed, so the steps run right here, one after the
    // other, and complete still follows.
    if (!time) {
        if (target && alive()) {
            target->PlayGuardrailEffect();
            target->OnZoneUnlockEffectComplete();
            target->OnViewZoneScene();
        }
        Run(complete);
        return;
    }
    // The target can be destroyed while the timers wait, so alive is asked again when a step
    // fires. The lambdas hold copies, as they outlive this call.
    time->DelayDo(kGuardrailAt, [target, alive] {
        if (target && alive()) target->PlayGuardrailEffect();
    });
    time->DelayDo(kUnlockAt, [target, alive] {
        if (!target || !alive()) return;
        target->OnZoneUnlockEffectComplete();
        target->OnViewZoneScene();
    });
    // Not tied to alive: the caller is told of the end even when the target is gone.
    time->DelayDo(kEffectEnd, [complete] { Run(complete); });
}

void OrdersServicesStandIn::PlayMaterialBuildEffect(eng::Vector3, MaterialZoneIdEnum, IZoneUnlockEffect* target,
                                                    Action complete) {
    // The cast gives null for a null target and for one that is no component. For the latter alive
    // answers true throughout, so such a target must itself outlive the timers.
    auto* component = dynamic_cast<eng::Component*>(target);
    eng::Ref<eng::Component> ref(component);
    PlayBuildTimeline(target, [ref, component] { return component == nullptr || ref.Get() != nullptr; },
                      std::move(complete));
}

void OrdersServicesStandIn::PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* target, Action complete) {
    PlayMaterialBuildEffect(pos, MaterialZoneIdEnum::None, target, std::move(complete));
}

void OrdersServicesStandIn::PlayFlyObjEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, float exTime,
                                             Action complete) {
    // The length is just logged: an exTime of 0.4 is reported as 1 s, yet the callback runs at
    // once.
    LogUtil::Log("orders: fly effect of " + std::to_string(0.6f + exTime) + " s");
    Run(complete);
}

void OrdersServicesStandIn::PlayFishJump(eng::Vector3, eng::Transform*, int jumpDir, Action complete) {
    LogUtil::Log("orders: fish jump " + std::to_string(jumpDir));
    Run(complete);
}

void OrdersServicesStandIn::PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete) {
    LogUtil::Log("orders: coins fly to the counter");
    Run(complete);
}

void OrdersServicesStandIn::PlayFlyManyCoinEffect(Action complete) {
    LogUtil::Log("orders: coin shower");
    Run(complete);
}

void OrdersServicesStandIn::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    LogUtil::Log("orders: rewarded ad for placement " + std::to_string(adBtnPos));
    if (eng::RewardedAds::Instance().Outcome() != eng::AdOutcome::Ok) {
        Run(fail);
        return;
    }
    // The callback runs before WatchAd, so it sees the ad data as it was before this ad. A failed
    // ad does not reach WatchAd.
    Run(success);
    AdDataHandler::Instance().WatchAd();
}

void OrdersServicesStandIn::Analytics(OrdersAnalyticsEnum event) {
    LogUtil::Log("orders: analytics " + OrdersAnalyticsName(event));
}

void OrdersServicesStandIn::LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    // Checked before the name is recorded, so a request made without an asset manager does not use
    // the name up.
    if (!assets) {
        LogUtil::LogErr("orders: no asset manager for GatherMaterialFloor/" + name);
        return;
    }
    // Each name is loaded once for the whole run; a repeated request is never answered.
    if (!State().requestedGatherTemplates.insert(name).second) return;
    // The name is already recorded here, so a load that fails is not tried again.
    assets->GetGatherMaterialPrefab(name, [name, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = Spawn(loaded, "GatherMaterialFloor/" + name);
        if (go && complete) complete(go);
    });
}

// There is no once-per-name rule here: two requests for one name load and spawn twice.
void OrdersServicesStandIn::LoadNotUnlockPrefab(const std::string& name, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        LogUtil::LogErr("orders: no asset manager for NotUnlockZone/" + name);
        return;
    }
    assets->GetNotUnlockPrefab(name, [name, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = Spawn(loaded, "NotUnlockZone/" + name);
        if (go && complete) complete(go);
    });
}

void OrdersServicesStandIn::CreateOnePostman(eng::Vector3 pos, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) return;
    assets->LoadCharacter("Postman", [pos, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = Spawn(loaded, "Character/Postman");
        if (!go) return;
        // Placed before the callback, so the caller finds the postman at its position.
        go->transform().SetPosition(pos);
        if (complete) complete(go);
    });
}

// The path is the start point alone: it has a first point, but nowhere to walk to.
std::vector<eng::Vector3> OrdersServicesStandIn::FindCourierPath(eng::Vector3 from) { return {from}; }

}  // namespace game
