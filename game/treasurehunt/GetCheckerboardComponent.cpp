/*
 * Animates the board's arrival and departure by tweening its local position, with the parent's
 * origin as the resting place.
 */
#include "game/treasurehunt/GetCheckerboardComponent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void GetCheckerboardComponent::Init() {
    gameObject().SetActive(true);
    // Has to come before the tween, which starts from wherever the board stands.
    transform().SetLocalPosition({CheckerboardToRightPos.x, CheckerboardToRightPos.y, 0});
    MoveToCheckerboardCentre();
}

void GetCheckerboardComponent::MoveToCheckerboardCentre() {
    eng::Tweens::MoveLocal(transform(), {0, 0, 0}, MoveSeconds)->SetEase(eng::Ease::InOutSine);
}

void GetCheckerboardComponent::MoveAndKillCheckerboard() {
    // Looked up again on completion, because the object may already be gone by then.
    eng::Ref<eng::GameObject> self(&gameObject());
    eng::Tweens::MoveLocal(transform(), {CheckerboardToLeftPos.x, CheckerboardToLeftPos.y, 0}, MoveSeconds)
        ->SetEase(eng::Ease::InOutSine)
        .OnComplete([self] {
            if (eng::GameObject* go = self.Get()) eng::Object::Destroy(go);
        });
}

}  // namespace game
