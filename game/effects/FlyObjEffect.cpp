/*
 * Moves one icon between two world points and ends by invoking the callback and then destroying
 * the object. The two plain variants differ just in duration and easing and share Fly. The
 * treasure-hunt variant runs a move beside a two-step scale, and the end of the scale, not of the
 * move, finishes it.
 */
#include "game/effects/FlyObjEffect.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

// Added to the caller's time in PlayEffect: an exTime of 0.4 flies for 1.0 s.
constexpr float kExtraTime = 0.6f;
constexpr float kMovesFlight = 1.17f;
constexpr float kMovesSwell = 0.7f;
// Swell and shrink must add up to the flight, 0.7 + 0.47 = 1.17 s, or the icon would vanish short
// of its target or wait there.
constexpr float kMovesShrink = 0.47f;
constexpr float kMovesScale = 1.85f;

}  // namespace

void FlyObjEffect::Start(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start) {
    BeginPlay();
    // A missing image is reported but does not stop the flight, so the callback still comes at the
    // usual time.
    if (Require(static_cast<bool>(iconImg), "iconImg")) iconImg->sprite = std::move(sprite);
    transform().SetPosition(start);
}

void FlyObjEffect::Finish(const EffectCallback& complete) {
    complete.Invoke();
    DestroySelf();
}

void FlyObjEffect::Fly(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end, float time,
                       eng::Ease ease, EffectCallback complete) {
    Start(std::move(sprite), start);
    Own(eng::Tweens::Move(transform(), end, time), transform())
        ->SetEase(ease)
        .OnComplete(Guard([this, complete] { Finish(complete); }));
}

void FlyObjEffect::PlayEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end, float exTime,
                              EffectCallback complete) {
    Fly(std::move(sprite), start, end, exTime + kExtraTime, eng::Ease::OutQuad, std::move(complete));
}

void FlyObjEffect::PlayEffect1(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start, eng::Vector3 end,
                               float exTime, EffectCallback complete) {
    Fly(std::move(sprite), start, end, exTime, eng::Ease::OutQuart, std::move(complete));
}

void FlyObjEffect::PlayTreasureHuntAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 start,
                                                  eng::Vector3 end, EffectCallback complete) {
    Start(std::move(sprite), start);
    auto move = Own(eng::Tweens::Move(transform(), end, kMovesFlight), transform());
    move->SetEase(eng::Ease::InQuint);
    Own(eng::Tweens::Scale(transform(), eng::Vector3::one() * kMovesScale, kMovesSwell), transform())
        ->SetEase(eng::Ease::InOutSine)
        .OnComplete(Guard([this, move, complete] {
            Own(eng::Tweens::Scale(transform(), eng::Vector3::one(), kMovesShrink), transform())
                ->SetEase(eng::Ease::InOutSine)
                .OnComplete(Guard([this, move, complete] {
                    // The move is due to end at this same moment; killing it keeps it from running
                    // on once the effect is finished.
                    move->Kill();
                    Finish(complete);
                }));
        }));
}

}  // namespace game
