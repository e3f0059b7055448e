/*
 * Starts an endless turn at wake and kills it with the component.
 */
#include "game/ui/LoopRotation.h"

#include "engine/tween/Tweens.h"

namespace game {

void LoopRotation::Awake() {
    eng::Tweens::RotateLocal(transform(), {0, 0, targetAngel}, duration)
        ->SetRelative()
        .SetLoops(-1, eng::LoopType::Incremental);
}

void LoopRotation::OnDestroy() { eng::TweenManager::Kill(&transform()); }

}  // namespace game
