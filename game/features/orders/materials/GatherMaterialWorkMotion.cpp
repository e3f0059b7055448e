/*
 * Maps a zone and its state to a looping skeleton animation on track 0. The forest swaps between
 * two skeletons, while fishing and mining change the animation on a single one. The mine can also
 * play a one-shot transition, during which isPlayMineAin keeps PlayAnimation from cutting it off;
 * a delayed callback lowers the flag and starts the loop that follows.
 */
#include "game/features/orders/materials/GatherMaterialWorkMotion.h"

#include "engine/core/GameObject.h"
#include "game/core/time/TimeMgr.h"

namespace game {

void GatherMaterialWorkMotion::Loop(eng::SkeletonAnimation* ani, const std::string& name) {
    if (ani && ani->animationState()) ani->animationState()->SetAnimation(0, name, true);
}

void GatherMaterialWorkMotion::PlayAnimation(MaterialZoneIdEnum zoneId, MaterialZoneStateEnum state) {
    switch (zoneId) {
        case MaterialZoneIdEnum::GlacierForest: GlacierForestAni(state); break;
        case MaterialZoneIdEnum::PolarIceFishing: PolarIceFishingAni(state); break;
        case MaterialZoneIdEnum::SnowMountainMine: SnowMountainMineAni(state); break;
        default: break;
    }
}

void GatherMaterialWorkMotion::GlacierForestAni(MaterialZoneStateEnum state) {
    eng::SkeletonAnimation* work = universalityAni.Get();
    eng::SkeletonAnimation* rest = forestStopAni.Get();
    // One of the two skeletons is active at a time. A Locked state matches neither branch and
    // leaves the picture as it was.
    if (state == MaterialZoneStateEnum::Working) {
        if (work) work->gameObject().SetActive(true);
        if (rest) rest->gameObject().SetActive(false);
        Loop(work, "wood");
    } else if (state == MaterialZoneStateEnum::Idle) {
        if (rest) rest->gameObject().SetActive(true);
        if (work) work->gameObject().SetActive(false);
        Loop(rest, "stop");
    }
}

void GatherMaterialWorkMotion::PolarIceFishingAni(MaterialZoneStateEnum state) {
    if (state == MaterialZoneStateEnum::Working) Loop(universalityAni.Get(), "fishing");
    if (state == MaterialZoneStateEnum::Idle) Loop(universalityAni.Get(), "stop");
}

void GatherMaterialWorkMotion::SnowMountainMineAni(MaterialZoneStateEnum state) {
    // State updates that arrive during a transition are dropped here, and the loop chosen when the
    // transition began follows it.
    if (isPlayMineAin) return;
    if (state == MaterialZoneStateEnum::Working) Loop(universalityAni.Get(), "mining");
    if (state == MaterialZoneStateEnum::Idle) Loop(universalityAni.Get(), "mining_wait");
}

void GatherMaterialWorkMotion::PlayMineTransition(const std::string& once, const std::string& thenLoop) {
    eng::SkeletonAnimation* ani = universalityAni.Get();
    isPlayMineAin = true;
    if (ani && ani->animationState()) ani->animationState()->SetAnimation(0, once, false);
    if (!TimeMgr::instance) return;
    // The callback runs 4.5 seconds later, so it checks that the component still exists. It owns a
    // copy of thenLoop, since the callers pass temporary strings that end with the call.
    TimeMgr::instance->DelayDo(kMineTransitionTime, [self = eng::Ref<GatherMaterialWorkMotion>(this), thenLoop] {
        GatherMaterialWorkMotion* motion = self.Get();
        if (!motion) return;
        motion->isPlayMineAin = false;
        Loop(motion->universalityAni.Get(), thenLoop);
    });
}

void GatherMaterialWorkMotion::PlaySnowMountainMineStartWorkAni() { PlayMineTransition("mining_star", "mining"); }

void GatherMaterialWorkMotion::PlaySnowMountainMineEndWorkAni() { PlayMineTransition("mining_end", "mining_wait"); }

void GatherMaterialWorkMotion::SetAniOrder(const std::string& layer) {
    // Both skeletons are moved, including the inactive one, so a later swap in the forest keeps
    // the same layer.
    if (auto* ani = universalityAni.Get()) ani->sortingLayerName = layer;
    if (auto* ani = forestStopAni.Get()) ani->sortingLayerName = layer;
}

}  // namespace game
