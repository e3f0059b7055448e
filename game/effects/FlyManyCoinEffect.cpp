/*
 * Runs the coin shower as a chain of timed steps: mask and coins grow in, a burst plays, then
 * after a pause a routine launches one coin per step. PlayEffect stores the destination in pos,
 * which the flights read much later. Both timing lists are indexed in step with golds. Missing
 * parts, or no coin with timings, end the effect at once with the callback still invoked.
 */
#include "game/effects/FlyManyCoinEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectSeams.h"

namespace game {

void FlyManyCoinEffect::Awake() {
    if (coinEffect) coinEffect->Stop(true);
}

void FlyManyCoinEffect::PlayEffect(eng::Vector3 endPos, EffectCallback complete) {
    BeginPlay();
    // Dead references go first, so a list holding nothing else counts as empty and the remaining
    // coins take consecutive timing entries.
    std::erase_if(golds, [](const eng::Ref<eng::Transform>& coin) { return !coin; });
    if (!Require(!golds.empty() && mask && manyCoinObj && coinEffect, "golds, mask, manyCoinObj or coinEffect")) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    mask->gameObject().SetActive(true);
    eng::Vector3 local = EffectSeams::MainPage().WorldToLocalPos(endPos);
    pos = {local.x, local.y};
    Own(eng::UiTweens::Fade(*mask, 0.7f, startTime), *mask)->SetEase(eng::Ease::InQuad);
    Own(eng::Tweens::Scale(*manyCoinObj, {1, 1, 0}, startTime), *manyCoinObj)
        ->SetEase(eng::Ease::InQuad)
        .OnComplete(Guard([this, complete] { StartFly(complete); }));
}

void FlyManyCoinEffect::StartFly(EffectCallback complete) {
    coinEffect->Play();
    // flyStartTime counts from the start of the effect and the scale-in has already used
    // startTime, so the defaults leave 1.1 - 0.2 = 0.9 s.
    Delay(flyStartTime - startTime, [this, complete] {
        PlaySound(EffectSoundEnum::GetResWhenFly1);
        if (mask)
            Own(eng::UiTweens::Fade(*mask, 0, maskDelTime - flyStartTime), *mask)
                ->SetEase(eng::Ease::InQuad)
                .OnComplete(Guard([this] {
                    if (mask) mask->gameObject().SetActive(false);
                }));
        IntervalFlyCoin(complete);
    });
}

// With 22 coins and 19 entries in each list this returns 19 and hides coins 19 to 21.
size_t FlyManyCoinEffect::FlyableCount() {
    size_t limit = std::min(flyCoinSpaceSecList.size(), flyCoinSpeedList.size());
    if (golds.size() <= limit) return golds.size();
    LogUtil::LogErr("Effect " + TemplateName() + " has " + std::to_string(golds.size()) + " coins but timings for " +
                    std::to_string(limit) + "; the others stay hidden");
    for (size_t i = limit; i < golds.size(); ++i)
        if (golds[i]) golds[i]->gameObject().SetActive(false);
    return limit;
}

void FlyManyCoinEffect::IntervalFlyCoin(EffectCallback onComplete) {
    size_t count = FlyableCount();
    if (count == 0) {
        onComplete.Invoke();
        DestroySelf();
        return;
    }
    StartRoutine(Guard([this, count, onComplete](int step) {
        auto index = static_cast<size_t>(step);
        if (index >= count) return eng::Wait::Done();
        FlyOne(index, count, onComplete);
        // The gap between this coin and the next; a zero still costs one frame.
        float wait = flyCoinSpaceSecList[index];
        return wait > 0 ? eng::Wait::Seconds(wait) : eng::Wait::NextFrame();
    }));
}

void FlyManyCoinEffect::FlyOne(size_t index, size_t count, const EffectCallback& onComplete) {
    eng::Transform* coin = golds[index].Get();
    if (!coin) return;
    float time = flyCoinSpeedList[index];
    Own(eng::Tweens::Scale(*coin, {0.4f, 0.4f, 0.4f}, time), *coin);
    // The last index ends the whole effect, so the timings must let it land after the other coins.
    bool last = index + 1 == count;
    Own(eng::Tweens::MoveLocal(*coin, {pos.x, pos.y, 0}, time), *coin)
        ->OnComplete(Guard([this, coin, last, onComplete] {
            coin->gameObject().SetActive(false);
            EffectSeams::MainPage().PlayCoinScaleEffect();
            if (!last) return;
            onComplete.Invoke();
            DestroySelf();
        }));
}

}  // namespace game
