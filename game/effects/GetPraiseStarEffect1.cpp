/*
 * Flies the star between two local points in one second while its particles are set up against the
 * main page.
 */
#include "game/effects/GetPraiseStarEffect1.h"

#include "engine/tween/Tweens.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"

namespace game {

void GetPraiseStarEffect1::PlayEffect(eng::Vector3 start, eng::Vector3 end, EffectCallback complete) {
    BeginPlay();
    EffectParts::SimulateOnMainPage({trail.Get(), sparkle.Get()});
    transform().SetLocalPosition(start);
    Own(eng::Tweens::MoveLocal(transform(), end, 1), transform())
        ->SetEase(eng::Ease::OutQuad)
        .OnComplete(Guard([this, complete] {
            PlaySound(EffectSoundEnum::GetPraiseValue);
            // The object is back in its pool before the queue advances and before the callback
            // runs, so neither may rely on it still being in play.
            GiveBack();
            EffectSeams::MainPage().GetQueueDataPlayEffect();
            complete.Invoke();
        }));
}

}  // namespace game
