/*
 * Loads the new sprite, then either swaps it through an effect or hides the object and drops it
 * in.
 */
#include "game/park/zones/playzone/PlayZoneMachineImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/PhaseSprite.h"

namespace game {

void ChangeMachineImage(eng::GameObject* obj, eng::SpriteRenderer* renderer, const std::string& img, bool dropIn) {
    // References replace the raw pointers because the load may finish after the object is gone.
    eng::Ref<eng::GameObject> target(obj);
    eng::Ref<eng::SpriteRenderer> sprite(renderer);
    PhaseSprite::Load(img, [target, sprite, dropIn](PhaseSprite::SpritePtr loaded) {
        eng::SpriteRenderer* r = sprite.Get();
        eng::GameObject* o = target.Get();
        if (!dropIn) {
            PhaseSprite::Show(r, std::move(loaded), true);
            return;
        }
        // A failed load keeps the old sprite, but the object is still dropped in.
        if (r && loaded) r->sprite = loaded;
        if (!o) return;
        o->SetActive(false);
        ParkEffects::Get().PlayUnlockDeviceDropEffect({o}, o->transform().position(), nullptr, true, 0, 0, 1);
    });
}

}  // namespace game
