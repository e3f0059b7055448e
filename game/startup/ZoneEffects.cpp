/*
 * Passes the zones' effect requests on to the effect service, looked up on each call because it
 * may not exist. Completions are wrapped into the service's callback type on the way. When the
 * service is absent, the methods that take a completion run it at once, so game logic chained
 * behind an effect still goes on; the others simply do nothing. The bird effect runs the other way
 * as well: the service hands back a skeleton, which is passed on together with a way to return its
 * effect.
 */
#include "game/startup/ZoneEffects.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/effects/EffectComponent.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/GuardrailEffect.h"

namespace game {
namespace {

// A completion for the effect service: the zones' actions carry no owner of their own.
EffectCallback Call(IParkEffects::Action action) {
    // An empty action becomes an empty callback rather than a wrapper around nothing.
    if (!action) return {};
    return EffectCallback::Static("zone effect", std::move(action));
}

// The pooled effect a handed-over skeleton belongs to: the nearest effect component at or above it.
EffectComponent* OwningEffect(eng::SkeletonAnimation* skeleton) {
    // The walk begins at the skeleton's own transform, so a component on the same object wins over
    // one further up. With the component two parents above, the third pass finds it; a null
    // skeleton skips the loop and gives null.
    for (eng::Transform* t = skeleton ? &skeleton->transform() : nullptr; t; t = t->parent())
        if (auto* effect = t->gameObject().GetComponent<EffectComponent>()) return effect;
    return nullptr;
}

}  // namespace

void ZoneEffects::PlayGetCoinEffect(eng::Vector3 position, const BigNumber& getCoinNum) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayGetCoinEffect(position, getCoinNum);
}

void ZoneEffects::PlayGetCoinEffectForTutorial(eng::Vector3 position, const BigNumber& getCoinNum) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayGetCoinEffectForTutorial(position, getCoinNum);
}

void ZoneEffects::PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coinNum, float multiple) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayGetCoinTextEffect(pos, coinNum, multiple);
}

// Without the service no coin flies, so `complete` runs once and `eachComplete` not at all.
void ZoneEffects::PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete, Action eachComplete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayFlyCoinToCoinUIEffect(fromPos, Call(std::move(complete)), Call(std::move(eachComplete)));
    else if (complete)
        complete();
}

void ZoneEffects::PlayDeviceUnlockEffect(eng::Vector3 position, std::optional<std::string> sortingOrderName,
                                         Action complete) {
    // An absent sorting name is passed on as an empty string.
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayDeviceUnlockEffect(position, sortingOrderName.value_or(""), Call(std::move(complete)));
    else if (complete)
        complete();
}

void ZoneEffects::PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, SpritePtr beforeImg,
                                                   SpritePtr laterImg, eng::Vector3 position, Action complete,
                                                   float scaleX, float scaleY, int layer) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayDeviceUpgradeTransformEffect(beChangedRenderer, std::move(beforeImg), std::move(laterImg), position,
                                                  Call(std::move(complete)), scaleX, scaleY, layer);
    else if (complete)
        complete();
}

// Needs no effect service: the guard rail component sits on the cover or below it and plays
// itself. A cover without one is left as it is.
void ZoneEffects::PlayGuardrailEffect(eng::GameObject& cover) {
    if (auto* guardrail = cover.GetComponentInChildren<GuardrailEffect>()) guardrail->PlayEffect();
}

void ZoneEffects::PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs,
                                             eng::Vector3 smokePosition, Action complete, bool isPlayCloud,
                                             int smokeTopMoreOffset, int smokeBottomMoreOffset, float smokeScale) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayUnlockDeviceDropEffect(unlockedDeviceObjs, smokePosition, Call(std::move(complete)), isPlayCloud,
                                            smokeTopMoreOffset, smokeBottomMoreOffset, smokeScale);
    else if (complete)
        complete();
}

// The zone's own build: its guard rail, the end of its cover and the zone shown, driven by the build effect.
void ZoneEffects::PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3 position, Action complete) {
    // The service gets a pointer to `zone`, not a copy. Without the service only `complete` runs;
    // no method of `zone` is called here.
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayCommonBuildEffect(position, &zone, Call(std::move(complete)));
    else if (complete)
        complete();
}

void ZoneEffects::CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver,
                                   bool isTree) {
    EffectMgr* effects = EffectMgr::instance;
    // `handOver` is not called in this case, so a caller must not count on getting a bird.
    if (!effects) return;
    effects->CreateBirdEffect(
        localPos, parent,
        [handOver = std::move(handOver)](eng::SkeletonAnimation* bird, std::function<void()> followUp) {
            // The owner is looked up before the hand-over, so moving the bird to another parent
            // later does not change which effect is given back. The give-back action holds a
            // reference that is checked when it runs: if the effect is gone by then, or none was
            // found, it does nothing.
            eng::Ref<EffectComponent> owner(OwningEffect(bird));
            handOver(bird, std::move(followUp), [owner] {
                if (EffectComponent* effect = owner.Get()) effect->GiveBack();
            });
        },
        isTree);
}

void ZoneEffects::PlayTreeSnowEffect(eng::Vector3 localPos, eng::Transform* parent) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayTreeSnowEffect(localPos, parent, {});
}

}  // namespace game
