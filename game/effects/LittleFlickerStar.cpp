/*
 * Places the star at random, waits, fades it in and out once and destroys its object. Without an
 * image there is nothing to fade, so the object goes at once.
 */
#include "game/effects/LittleFlickerStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/EffectSeams.h"

namespace game {

void LittleFlickerStar::PlayStarFlick() {
    if (!starImage) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    starImage->color = {1, 1, 1, 0};
    eng::Vector2 screen = EffectSeams::MainPage().ScreenSize();
    // The offsets are shares of the screen from its middle: 1000 by 2000 gives x within 250 and y
    // within 300 either way.
    float rx = eng::Random::Range(-0.25f, 0.25f);
    float ry = eng::Random::Range(-0.15f, 0.15f);
    transform().SetLocalPosition({rx * screen.x, ry * screen.y, 0});
    float pause = eng::Random::Range(0.f, 2.f);
    float length = eng::Random::Range(0.5f, 2.f);
    sequence = eng::Tweens::NewSequence();
    sequence->AppendInterval(pause);
    sequence->Append(eng::UiTweens::Fade(*starImage, 1, length / 2));
    sequence->Append(eng::UiTweens::Fade(*starImage, 0, length / 2));
    // The ease bends the whole timeline, pause included, not each fade. Pause and length together
    // last 0.5 to 4 seconds.
    sequence->SetEase(eng::Ease::OutCirc);
    sequence->SetLink(*this);
    sequence->OnComplete([self = eng::Ref<LittleFlickerStar>(this)] {
        if (self) eng::Object::Destroy(&self->gameObject());
    });
}

void LittleFlickerStar::OnDestroy() {
    if (sequence) sequence->Kill();
}

}  // namespace game
