/*
 * Sends the coins of coinList to a target in a staggered run of tweens. PlayGameEffect converts
 * world points and passes them to PlayGameEffectByLocalPos, which grows the coins in turn; the end
 * of each growth calls FlyCoin. A separate timer, worked out from the coin count, invokes complete
 * and destroys the effect, so it must be kept in step with the tween times.
 */
#include "game/effects/FlyCoinOnUIEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/effects/EffectSeams.h"

namespace game {
namespace {

constexpr float kGrowTime = 0.2f;
constexpr float kFlyTime = 1;
// Delay and shrink add up to kFlyTime, 0.6 + 0.4 = 1 s, so a coin stops shrinking as it lands.
constexpr float kShrinkDelay = 0.6f;
constexpr float kShrinkTime = 0.4f;
constexpr float kEndWait = 0.1f;

}  // namespace

void FlyCoinOnUIEffect::PlayGameEffect(eng::Vector3 targetPos, eng::Vector3 fromPos, EffectCallback complete,
                                       EffectCallback eachComplete) {
    IEffectMainPage& page = EffectSeams::MainPage();
    eng::Vector3 target = page.WorldToLocalPos(targetPos);
    eng::Vector3 from = page.WorldToLocalPos(fromPos);
    PlayGameEffectByLocalPos({target.x, target.y}, {from.x, from.y}, std::move(complete), std::move(eachComplete));
}

void FlyCoinOnUIEffect::PlayGameEffectByLocalPos(eng::Vector2 targetLocalPoint, eng::Vector2 fromLocalPoint,
                                                 EffectCallback complete, EffectCallback eachComplete) {
    BeginPlay();
    // Empty Refs go first, so front() and the dereferences below need no checks and the timer
    // counts only real coins.
    std::erase_if(coinList, [](const eng::Ref<eng::Image>& coin) { return !coin; });
    if (!Require(!coinList.empty(), "coinList (no coin)")) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    PlaySound(EffectSoundEnum::GetResWhenFly);
    // Coins are placed relative to this object, so an offset here would shift both start and
    // target.
    transform().SetLocalPosition({});
    // Must be read before the loop zeroes the scales, or the coins would grow to nothing. The
    // first coin's scale serves them all.
    originScale = coinList.front()->transform().localScale();
    for (const auto& image : coinList) {
        image->gameObject().SetActive(true);
        image->transform().SetLocalScale({});
        image->transform().SetLocalPosition({fromLocalPoint.x, fromLocalPoint.y, 0});
    }
    for (size_t i = 0; i < coinList.size(); ++i) {
        eng::Transform& coin = coinList[i]->transform();
        Own(eng::Tweens::Scale(coin, originScale, kGrowTime), coin)
            ->SetDelay(static_cast<float>(i) * kGrowTime)
            .OnComplete(Guard([this, &coin, targetLocalPoint, eachComplete] {
                FlyCoin(coin, targetLocalPoint, eachComplete);
            }));
    }
    // With 5 coins the last is grown at 1 s and lands at 2 s, and the effect ends at 2.1 s.
    float total = static_cast<float>(coinList.size()) * kGrowTime + kFlyTime + kEndWait;
    Delay(total, [this, complete] {
        complete.Invoke();
        DestroySelf();
    });
}

void FlyCoinOnUIEffect::FlyCoin(eng::Transform& coin, eng::Vector2 target, const EffectCallback& eachComplete) {
    Own(eng::Tweens::MoveLocal(coin, {target.x, target.y, 0}, kFlyTime), coin)
        ->SetEase(eng::Ease::OutQuad)
        .OnComplete(Guard([coinRef = eng::Ref<eng::Transform>(&coin), eachComplete] {
            // The coin may be gone by now; eachComplete is invoked either way.
            if (eng::Transform* landed = coinRef.Get()) landed->gameObject().SetActive(false);
            eachComplete.Invoke();
        }));
    Own(eng::Tweens::Scale(coin, {0.4f, 0.4f, 0.4f}, kShrinkTime), coin)->SetDelay(kShrinkDelay);
}

}  // namespace game
