/*
 * Plays one build in timed steps: a tween fills the bar while a routine on the host starts the
 * hammer particles, drops the guardrails, swaps to the fireworks, tells the target and finally the
 * caller. PlayEffect must come first, as it stores the host and target that PlayEffectEvent uses.
 * With the default times the steps fall at 0, 2.65 and 2.95 s, the next frame, 3.05 and 4.55 s.
 */
#include "game/effects/UnlockZoneEffect.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace game {
namespace {

// The caller is told this long after the bar is full.
constexpr float kCallBackWait = 1.5f;

}  // namespace

void UnlockZoneEffect::PlayEffect(ZoneUnlockEffect* _zoneUnlockEffect, IZoneUnlockEffect* _iz) {
    zoneUnlockEffect = _zoneUnlockEffect;
    iz = _iz;
    izObject_ = dynamic_cast<eng::Object*>(_iz);
    // Separates a target that was never a scene object, whose pointer Target hands out as it is,
    // from one that was and has since gone, for which Target gives null.
    izIsObject_ = izObject_.Get() != nullptr;
    eng::Image& fill = *_zoneUnlockEffect->progressImg;
    fill.fillAmount = 0;
    eng::UiTweens::Fill(fill, 1, _zoneUnlockEffect->allTime)->SetAliveCheck(_zoneUnlockEffect->AliveCheck());
}

IZoneUnlockEffect* UnlockZoneEffect::Target() const {
    return izIsObject_ && !izObject_ ? nullptr : iz;
}

void UnlockZoneEffect::PlayEffectEvent(EffectCallback complete) {
    ZoneUnlockEffect* host = zoneUnlockEffect.Get();
    if (!host) return;
    // The routine's copy keeps this sequence alive, since Build drops its own pointer on
    // returning.
    auto self = shared_from_this();
    auto index = static_cast<size_t>(type);
    double start = eng::Time::time;
    // Each wait runs to its time from the start, so the steps do not drift by a frame each.
    auto until = [start](float at) { return eng::Wait::Seconds(at - static_cast<float>(eng::Time::time - start)); };
    host->StartRoutine(host->Guard([self, host, index, complete, until](int step) {
        IZoneUnlockEffect* target = self->Target();
        switch (step) {
            case 0:
                host->unLockProgress[index]->Play();
                EffectComponent::PlaySound(EffectSoundEnum::UnlockZoneHammer);
                return until(host->playGuardrailTime);
            case 1:
                if (target) target->PlayGuardrailEffect();
                return until(host->playunLockComTime);
            case 2:
                host->unLockProgress[index]->Stop(true);
                host->unLockCompletes[index]->Play();
                EffectComponent::PlaySound(EffectSoundEnum::UnlockZoneFireWorks);
                return eng::Wait::NextFrame();
            case 3:
                if (target) target->OnZoneUnlockEffectComplete();
                // Asked for again because the call just made may have destroyed the target.
                if ((target = self->Target())) target->OnViewZoneScene();
                return until(host->allTime);
            case 4:
                host->ProgressBar->SetActive(false);
                host->hammerAnim->gameObject().SetActive(false);
                return until(host->allTime + kCallBackWait);
            default:
                complete.Invoke();
                return eng::Wait::Done();
        }
    }));
}

}  // namespace game
