/*
 * Changes a device's sprite either by hiding the object and dropping it in, or by handing the swap
 * to PhaseSprite. LoadAndChange loads the sprite by key and then picks one of the two by its
 * unlock flag.
 */
#include "game/park/framework/DeviceSpriteSwap.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/PhaseSprite.h"

namespace game {

void DeviceSpriteSwap::DropIn(eng::SpriteRenderer* renderer, SpritePtr sprite, Action complete) {
    // A failed load leaves the object visible with its old sprite, and complete is not called.
    if (!renderer || !sprite) return;
    eng::GameObject& go = renderer->gameObject();
    go.SetActive(false);
    renderer->sprite = std::move(sprite);
    ParkEffects::Get().PlayUnlockDeviceDropEffect({&go}, go.transform().position(), std::move(complete), true, 0,
                                                  0, 1);
}

void DeviceSpriteSwap::SwapInPlace(eng::SpriteRenderer* renderer, SpritePtr sprite) {
    PhaseSprite::Show(renderer, std::move(sprite), true);
}

void DeviceSpriteSwap::LoadAndChange(eng::SpriteRenderer* renderer, const std::string& key, bool isUnlock) {
    // The renderer may be destroyed before the load calls back; DropIn then gets null and does
    // nothing.
    eng::Ref<eng::SpriteRenderer> target(renderer);
    PhaseSprite::Load(key, [target, isUnlock](SpritePtr sprite) {
        if (isUnlock)
            DropIn(target.Get(), std::move(sprite));
        else
            SwapInPlace(target.Get(), std::move(sprite));
    });
}

}  // namespace game
