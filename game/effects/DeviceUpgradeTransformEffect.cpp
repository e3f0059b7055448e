/*
 * Covers a sprite renderer with an animated before-and-after pair, hiding the real one until
 * kDuration has passed. The template is checked before the target is touched, so a failed play
 * leaves it visible and still calls the completion.
 */
#include "game/effects/DeviceUpgradeTransformEffect.h"

#include "engine/core/GameObject.h"
#include "game/effects/EffectParts.h"

namespace game {
namespace {

constexpr const char* kState = "EquipmentUpgrade";

}  // namespace

bool DeviceUpgradeTransformEffect::TemplateComplete() const {
    // The animator is checked only once the renderers are present, so a template lacking both
    // reports just the renderers.
    return Require(beforeRenderer && beforeRendererMask && laterRenderer && laterRendererMask, "the four renderers") &&
           Require(EffectParts::HasState(animator.Get(), kState), "the animator state \"EquipmentUpgrade\"");
}

void DeviceUpgradeTransformEffect::PlayEffect(eng::SpriteRenderer* beChangedRenderer,
                                              std::shared_ptr<eng::Sprite> beforeImg,
                                              std::shared_ptr<eng::Sprite> laterImg, eng::Vector3 position,
                                              EffectCallback complete, float scaleX, float scaleY, int layer) {
    BeginPlay();
    if (!Require(beChangedRenderer != nullptr, "a renderer to change") || !TemplateComplete()) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    // Parenting comes first, so the world position and local scale set below are applied under the
    // new parent.
    transform().SetParent(&beChangedRenderer->transform());
    transform().SetPosition(position);
    for (eng::SpriteRenderer* r : {beforeRenderer.Get(), beforeRendererMask.Get(), laterRenderer.Get(),
                                   laterRendererMask.Get()}) {
        r->sortingLayerName = beChangedRenderer->sortingLayerName;
        // With a target order of 5 and a layer of 0, all four renderers get 6, just above the
        // sprite they cover.
        r->sortingOrder = beChangedRenderer->sortingOrder + 1 + layer;
    }
    transform().SetLocalScale({scaleX, scaleY, 1});
    // The chain assigns from the right: the mask takes over the sprite, then the plain renderer
    // shares it.
    beforeRenderer->sprite = beforeRendererMask->sprite = std::move(beforeImg);
    laterRenderer->sprite = laterRendererMask->sprite = std::move(laterImg);
    beChangedRenderer->SetEnabled(false);
    animator->Play(kState);
    // The target is held as a Ref because it may be gone when the delay ends; the completion runs
    // either way.
    Delay(kDuration, [this, changed = eng::Ref<eng::SpriteRenderer>(beChangedRenderer), complete] {
        if (changed) changed->SetEnabled(true);
        complete.Invoke();
        DestroySelf();
    });
}

}  // namespace game
