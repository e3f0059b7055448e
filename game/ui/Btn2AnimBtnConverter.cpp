/*
 * Swaps a plain Button for an AnimBtn in place and removes itself whether or not a swap was
 * needed.
 */
#include "game/ui/Btn2AnimBtnConverter.h"

#include "engine/core/GameObject.h"
#include "game/ui/AnimBtn.h"

namespace game {

void Btn2AnimBtnConverter::ToLocalizationTextUtil() {
    eng::Button* button = GetComponent<eng::Button>();
    if (button && !dynamic_cast<AnimBtn*>(button)) {
        // The settings are copied out first, because the old button is gone once DestroyImmediate
        // returns.
        const bool interactable = button->interactable;
        const eng::Ref<eng::Graphic> target = button->targetGraphic;
        const eng::ClickEvent click = button->onClick;
        eng::Object::DestroyImmediate(button);
        auto* anim = gameObject().AddComponent<AnimBtn>();
        anim->interactable = interactable;
        anim->targetGraphic = target;
        anim->onClick = click;
    }
    eng::Object::Destroy(this);
}

}  // namespace game
