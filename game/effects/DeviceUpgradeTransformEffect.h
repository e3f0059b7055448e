#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The crossover of a device's or building's old and new picture on an upgrade, drawn just above the upgraded
// renderer, which is hidden meanwhile; destroys itself after 0.6666667 s.
class DeviceUpgradeTransformEffect : public EffectComponent {
public:
    eng::Ref<eng::SpriteRenderer> beforeRenderer;
    eng::Ref<eng::SpriteRenderer> beforeRendererMask;
    eng::Ref<eng::SpriteRenderer> laterRenderer;
    eng::Ref<eng::SpriteRenderer> laterRendererMask;
    eng::Ref<eng::Animator> animator;

    template <class V>
    void Reflect(V& v) {
        v("beforeRenderer", beforeRenderer);
        v("beforeRendererMask", beforeRendererMask);
        v("laterRenderer", laterRenderer);
        v("laterRendererMask", laterRendererMask);
        v("animator", animator);
    }

    void PlayEffect(eng::SpriteRenderer* beChangedRenderer, std::shared_ptr<eng::Sprite> beforeImg,
                    std::shared_ptr<eng::Sprite> laterImg, eng::Vector3 position, EffectCallback complete,
                    float scaleX, float scaleY, int layer);

    static constexpr float kDuration = 0.6666667f;

private:
    bool TemplateComplete() const;
};

}  // namespace game
