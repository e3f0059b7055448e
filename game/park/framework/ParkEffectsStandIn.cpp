/*
 * Replaces the drawn effects by their timing: completions go through Later, which gives them to
 * TimeMgr for the next frame or after a delay, so a caller never sees its completion run inside
 * the Play call. What an effect would leave changed in the scene is still done here, such as
 * showing dropped objects or stepping a zone through its unlock. The bird is the exception, built
 * and handed over before the call returns.
 */
#include "game/park/framework/ParkEffectsStandIn.h"

#include "engine/core/Component.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

// Zero or negative seconds mean the next frame rather than at once, which keeps completions out of
// the caller's stack. An empty action schedules nothing, and without a TimeMgr the action is
// dropped.
void ParkEffectsStandIn::Later(float seconds, Action action) {
    if (!action) return;
    if (seconds <= 0) {
        if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(std::move(action));
        return;
    }
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(seconds, std::move(action));
}

void ParkEffectsStandIn::PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) {
    // One flight counts as a single coin here: eachComplete runs once, then complete, both in the
    // same frame.
    Later(0, [complete, eachComplete] {
        if (eachComplete) eachComplete();
        if (complete) complete();
    });
}

void ParkEffectsStandIn::PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) {
    Later(0, std::move(complete));
}

void ParkEffectsStandIn::PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer*, SpritePtr, SpritePtr, eng::Vector3,
                                                          Action complete, float, float, int) {
    Later(kTransformSeconds, std::move(complete));
}

void ParkEffectsStandIn::PlayUnlockDeviceDropEffect(std::vector<eng::GameObject*> unlockedDeviceObjs, eng::Vector3,
                                                    Action complete, bool, int, int, float) {
    // Shown before the wait, so the objects are already active during the 1.8 s until complete
    // runs. Null entries are skipped.
    for (eng::GameObject* obj : unlockedDeviceObjs)
        if (obj) obj->SetActive(true);
    Later(kDropSeconds, std::move(complete));
}

void ParkEffectsStandIn::PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3, Action complete) {
    // The zone is a scene component: the steps are skipped once it is gone.
    auto* component = dynamic_cast<eng::Component*>(&zone);
    // A zone that is no component casts to null, so its steps are skipped as well. The zone
    // reference captured below is touched only after this Ref has been checked.
    eng::Ref<eng::Component> alive(component);
    auto step = [alive, &zone](void (IZoneUnlockEffect::*call)()) {
        return [alive, &zone, call] {
            if (alive.Get()) (zone.*call)();
        };
    };
    // Must come before the cover's end: a ZoneMgrBase plays its guard rail on the cover, which
    // OnZoneUnlockEffectComplete destroys 0.3 s later (2.65 s against 2.95 s).
    Later(kZoneGuardrailSeconds, step(&IZoneUnlockEffect::PlayGuardrailEffect));
    Later(kZoneShownSeconds, [alive, &zone] {
        if (!alive.Get()) return;
        zone.OnZoneUnlockEffectComplete();
        zone.OnViewZoneScene();
    });
    // Not tied to the zone's life: the caller's completion runs at 4.55 s even when the zone has
    // gone in the meantime.
    Later(kZoneSeconds, std::move(complete));
}

void ParkEffectsStandIn::CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver,
                                          bool) {
    // Null when the asset is missing or is no skeleton; the bird is then handed over without
    // skeleton data.
    auto data = std::dynamic_pointer_cast<const eng::SkeletonData>(eng::Assets::LoadNow("Skeleton/Bird.json"));
    eng::GameObject* bird = eng::GameObject::Create("bird");
    if (parent) bird->transform().SetParent(parent, false);
    bird->transform().SetLocalPosition(localPos);
    auto* skeleton = bird->AddComponent<eng::SkeletonAnimation>();
    if (data) skeleton->SetSkeletonData(data);
    // The bird can be destroyed before it is given back, for instance together with its parent;
    // the Ref then yields null and giving back does nothing.
    eng::Ref<eng::GameObject> owned(bird);
    handOver(skeleton, [] {}, [owned] {
        if (eng::GameObject* go = owned.Get()) eng::GameObject::Destroy(go);
    });
}

}  // namespace game
