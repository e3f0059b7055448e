/*
 * Sets a text's place, size, layer and content, then leaves the rise and the return to
 * RiseAndGiveBack, which runs even when the text part is missing.
 */
#include "game/effects/ShowTextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

void ShowTextEffect::PlayEffect(eng::Vector3 pos, const std::string& content, bool isInUi, EffectCallback complete) {
    BeginPlay();
    transform().SetPosition(pos);
    // World-sized text would be tiny in interface units, hence the factor of 100.
    if (isInUi) transform().SetLocalScale(eng::Vector3::one() * 100);
    // A text over the interface draws above the interface's panels (the praise bar's among them).
    SetSortingLayer(isInUi ? "UIEffect" : "GameSceneTop");
    if (Require(static_cast<bool>(text), "text")) text->text = content;
    RiseAndGiveBack(pos, complete);
}

void ShowTextEffect::SetSortingLayer(const std::string& name) {
    if (text) text->sortingLayerName = name;
    // Only the first sprite below this object changes, inactive ones included; a renderer on the
    // object itself is skipped.
    for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (&sprite->gameObject() == &gameObject()) continue;
        sprite->sortingLayerName = name;
        break;
    }
}

void ShowTextEffect::SetSortingLayerToOrigin() { SetSortingLayer("GameSceneTop"); }

}  // namespace game
