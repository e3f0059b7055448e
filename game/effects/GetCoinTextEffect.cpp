/*
 * Writes the formatted amount at a world position and moves the whole object up, then invokes the
 * callback and returns the object to its pool. Without a text component it does both at once, so
 * the caller is not left waiting.
 */
#include "game/effects/GetCoinTextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/effects/CoinTextFormat.h"

namespace game {

void GetCoinTextEffect::PlayEffect(eng::Vector3 pos, const BigNumber& bigNumber, float multiple,
                                   EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos);
    if (!Require(static_cast<bool>(text), "text")) {
        complete.Invoke();
        GiveBack();
        return;
    }
    text->text = CoinTextFormat::Text(bigNumber, multiple, "6.2");
    Own(eng::Tweens::Move(transform(), pos + eng::Vector3{0, 1, 0}, 1), transform())
        ->OnComplete(Guard([this, complete] {
            complete.Invoke();
            GiveBack();
        }));
}

// PlayEffect does not touch the layer, so a change made here stays until SetSortingLayerToOrigin
// or another call replaces it.
void GetCoinTextEffect::SetSortingLayer(const std::string& sortingLayerName) {
    if (text) text->sortingLayerName = sortingLayerName;
    if (auto* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true))
        sprite->sortingLayerName = sortingLayerName;
}

void GetCoinTextEffect::SetSortingLayerToOrigin() { SetSortingLayer("GameSceneTop"); }

}  // namespace game
