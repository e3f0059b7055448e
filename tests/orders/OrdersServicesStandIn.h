/*
 * Answers the calls of IOrdersServices for a test scene, with the method bodies inline in the
 * header. Camera, fly and coin calls run their completion before they return. The build effects
 * share one timeline, which TimeMgr delays drive when there is a TimeMgr and which otherwise runs
 * at once. The three object loaders go through GameAssetsMgr and a common spawn helper, and they
 * call back only when an object was made. Gather templates also pass a shared set of names that
 * lets each name through once.
 */
#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/bridge/RewardedAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/features/orders/IOrdersServices.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

// The services of a test scene without camera, effects or paths: camera moves end at once, the build effects call
// their target's slots at 2.65 s and 2.95 s and end at 4.55 s, ads follow the rewarded-ads outcome, the courier
// stays where it starts, and the rest leaves a log line.
class OrdersServicesStandIn : public IOrdersServices {
public:
    // Seconds from the start of the effect, not from the previous step: the unlock slots follow
    // the guardrail by 0.3 s and the completion follows them by 1.6 s.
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
    // Every completion may be empty, so the bodies call it through here instead of testing it each
    // time.
    static void Run(Action action);
};

// ---- the stand-in's bodies (header only: other test programs include the booted fixture too) ----
namespace orders_stand_in {

struct StandInState {
    // Filled before the load is answered, so a name whose template fails to load counts as
    // requested too.
    std::set<std::string> requestedGatherTemplates;
};

// The header can be included by several sources of one program; going through the singleton gives
// them all the same set.
inline StandInState& State() { return eng::SingletonInstance<StandInState>(); }

// Instantiates a loaded template at the scene root; null (with a log line) when it did not load.
inline eng::GameObject* Spawn(const GameAssetsMgr::TemplatePtr& loaded, const std::string& what) {
    // The loaders test the null and then skip their callback, so a caller waiting for an object
    // hears nothing after a failed load.
    if (!loaded) {
        LogUtil::LogErr("orders: template " + what + " did not load");
        return nullptr;
    }
    return eng::TemplateInstantiator::Instantiate(*loaded, nullptr);
}

}  // namespace orders_stand_in

inline void OrdersServicesStandIn::Run(Action action) {
    if (action) action();
}

// The completion runs inside the call, so a caller must have its own state ready before it asks
// for a camera move.
inline void OrdersServicesStandIn::FocusByPos(eng::Vector3, int, Action complete) { Run(complete); }

inline void OrdersServicesStandIn::FocusForMaterialGatherEntrance(eng::Vector3, int, Action complete) { Run(complete); }

inline void OrdersServicesStandIn::ResumeCamera() {}

inline void OrdersServicesStandIn::LockFullScreen(float seconds) {
    LogUtil::Log("orders: screen lock for " + std::to_string(seconds) + " s");
}

inline void OrdersServicesStandIn::UnlockFullScreen() { LogUtil::Log("orders: screen unlock"); }

// Each step asks `alive` again just before it touches the target, because the target may be
// destroyed between two steps. The completion does not depend on the target.
inline void OrdersServicesStandIn::PlayBuildTimeline(IZoneUnlockEffect* target, std::function<bool()> alive,
                                              Action complete) {
    TimeMgr* time = TimeMgr::instance;
    // Without a TimeMgr nothing can be delayed, so the whole effect happens within the call, in
    // the same order as on the timeline.
    if (!time) {
        if (target && alive()) {
            target->PlayGuardrailEffect();
            target->OnZoneUnlockEffectComplete();
            target->OnViewZoneScene();
        }
        Run(complete);
        return;
    }
    // The lambda holds copies of the target pointer and of `alive`, since the call has long
    // returned when it runs. The null test comes before `alive`.
    time->DelayDo(kGuardrailAt, [target, alive] {
        if (target && alive()) target->PlayGuardrailEffect();
    });
    // Both slots run in one step, the completion of the unlock before the view of the zone, as in
    // the branch without a TimeMgr.
    time->DelayDo(kUnlockAt, [target, alive] {
        if (!target || !alive()) return;
        target->OnZoneUnlockEffectComplete();
        target->OnViewZoneScene();
    });
    // Runs at 4.55 s even if the target went away at, say, 2.7 s, so the caller's flow does not
    // hang on a destroyed object.
    time->DelayDo(kEffectEnd, [complete] { Run(complete); });
}

inline void OrdersServicesStandIn::PlayMaterialBuildEffect(eng::Vector3, MaterialZoneIdEnum, IZoneUnlockEffect* target,
                                                    Action complete) {
    // A cross cast from the effect interface to the component side of the same object; it gives
    // null when the target is null or is no component.
    auto* component = dynamic_cast<eng::Component*>(target);
    eng::Ref<eng::Component> ref(component);
    // For a component the reference tells whether it still exists. For any other target there is
    // nothing to ask, so it counts as alive and its owner must keep it until the unlock step at
    // 2.95 s has run.
    PlayBuildTimeline(target, [ref, component] { return component == nullptr || ref.Get() != nullptr; },
                      std::move(complete));
}

inline void OrdersServicesStandIn::PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* target, Action complete) {
    // This is a virtual call: a subclass that overrides PlayMaterialBuildEffect sees the common
    // effects as well, with the zone None.
    PlayMaterialBuildEffect(pos, MaterialZoneIdEnum::None, target, std::move(complete));
}

inline void OrdersServicesStandIn::PlayFlyObjEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, float exTime,
                                             Action complete) {
    // The logged time is 0.6 s plus the extra, so an extra of 0.4 logs about 1 s; the completion
    // does not wait for it.
    LogUtil::Log("orders: fly effect of " + std::to_string(0.6f + exTime) + " s");
    Run(complete);
}

inline void OrdersServicesStandIn::PlayFishJump(eng::Vector3, eng::Transform*, int jumpDir, Action complete) {
    LogUtil::Log("orders: fish jump " + std::to_string(jumpDir));
    Run(complete);
}

inline void OrdersServicesStandIn::PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete) {
    LogUtil::Log("orders: coins fly to the counter");
    Run(complete);
}

inline void OrdersServicesStandIn::PlayFlyManyCoinEffect(Action complete) {
    LogUtil::Log("orders: coin shower");
    Run(complete);
}

inline void OrdersServicesStandIn::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    LogUtil::Log("orders: rewarded ad for placement " + std::to_string(adBtnPos));
    // Every outcome other than Ok takes the fail path and leaves the ad data untouched.
    if (eng::RewardedAds::Instance().Outcome() != eng::AdOutcome::Ok) {
        Run(fail);
        return;
    }
    // The reward is given before the ad is counted, so code in `success` still sees the ad data
    // from before this ad.
    Run(success);
    AdDataHandler::Instance().WatchAd();
}

inline void OrdersServicesStandIn::Analytics(OrdersAnalyticsEnum event) {
    LogUtil::Log("orders: analytics " + OrdersAnalyticsName(event));
}

inline void OrdersServicesStandIn::LoadGatherMaterialPrefab(const std::string& name, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    // This test comes before the name is recorded, so a request made without an asset manager can
    // be repeated later.
    if (!assets) {
        LogUtil::LogErr("orders: no asset manager for GatherMaterialFloor/" + name);
        return;
    }
    // Each name is loaded once for the whole run; a repeated request is never answered.
    if (!orders_stand_in::State().requestedGatherTemplates.insert(name).second) return;
    // Name and callback are captured by value, which keeps them valid whenever the answer comes.
    assets->GetGatherMaterialPrefab(name, [name, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = orders_stand_in::Spawn(loaded, "GatherMaterialFloor/" + name);
        if (go && complete) complete(go);
    });
}

inline void OrdersServicesStandIn::LoadNotUnlockPrefab(const std::string& name, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        LogUtil::LogErr("orders: no asset manager for NotUnlockZone/" + name);
        return;
    }
    assets->GetNotUnlockPrefab(name, [name, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = orders_stand_in::Spawn(loaded, "NotUnlockZone/" + name);
        if (go && complete) complete(go);
    });
}

inline void OrdersServicesStandIn::CreateOnePostman(eng::Vector3 pos, ObjDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) return;
    assets->LoadCharacter("Postman", [pos, complete](GameAssetsMgr::TemplatePtr loaded) {
        eng::GameObject* go = orders_stand_in::Spawn(loaded, "Character/Postman");
        if (!go) return;
        // The position is set before the callback, so the receiver finds the courier already in
        // its place.
        go->transform().SetPosition(pos);
        if (complete) complete(go);
    });
}

// A path of one point, the start itself, gives the courier nowhere to go.
inline std::vector<eng::Vector3> OrdersServicesStandIn::FindCourierPath(eng::Vector3 from) { return {from}; }

}  // namespace game
