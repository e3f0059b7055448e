/*
 * Both entry points activate the object and initialise it before asking for its animation state,
 * then start the named animation on track 0. PlayOnce passes true to Initialize and PlayLoop
 * passes false.
 */
#include "game/treasurehunt/TreasureHuntSkeleton.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"

namespace game {

void TreasureHuntSkeleton::PlayOnce(eng::SkeletonGraphic* skeleton, const std::string& name, std::function<void()> done) {
    if (skeleton) {
        skeleton->gameObject().SetActive(true);
        skeleton->Initialize(true);
    }
    eng::AnimationState* state = skeleton ? skeleton->animationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, name, false) : nullptr;
    // One test covers no skeleton, no animation state and no track entry, so `done` still runs
    // here, before PlayOnce returns.
    if (!entry) {
        if (done) done();
        return;
    }
    if (!done) return;
    entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(skeleton, "huntDone", [done](eng::TrackEntry&) { done(); }));
}

void TreasureHuntSkeleton::PlayLoop(eng::SkeletonGraphic* skeleton, const std::string& name) {
    if (!skeleton) return;
    skeleton->gameObject().SetActive(true);
    skeleton->Initialize(false);
    if (eng::AnimationState* state = skeleton->animationState()) state->SetAnimation(0, name, true);
}

}  // namespace game
