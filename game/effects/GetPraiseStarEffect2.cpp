/*
 * Chains three stages: the first star's animation, a trail along a curve, and the second star's
 * animation at the curve's end. Each stage starts from the completion callback of the one before.
 * Whenever a star cannot play, Finish runs directly, so the caller still gets its callback.
 */
#include "game/effects/GetPraiseStarEffect2.h"

#include <cmath>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"

namespace game {
namespace {

constexpr int kArcPoints = 100;
constexpr float kTrailTime = 0.73f;

// Samples a quadratic Bezier curve from the origin to end; the start term drops out because it is
// zero. The control point lies halfway across and above end by half its height: end (4, 2) gives
// control (2, 3), and the curve passes near (2, 2) halfway. Dividing by kArcPoints - 1 makes the
// last sample land exactly on end.
std::vector<eng::Vector3> Arc(eng::Vector3 end) {
    eng::Vector3 control{end.x * 0.5f, end.y + std::fabs(end.y) * 0.5f, 0};
    std::vector<eng::Vector3> points;
    for (int i = 0; i < kArcPoints; ++i) {
        float t = static_cast<float>(i) / (kArcPoints - 1);
        float u = 1 - t;
        points.push_back(control * (2 * u * t) + end * (t * t));
    }
    return points;
}

}  // namespace

void GetPraiseStarEffect2::PlayEffect(eng::Vector3, eng::Vector3 end, EffectCallback complete) {
    BeginPlay();
    if (!Require(starSecond && starThird && trail, "starSecond, starThird or trail")) return Finish(complete);
    EffectParts::SimulateOnMainPage({pTrail.Get(), pSparkle.Get()});
    transform().SetLocalPosition({});
    starSecond->transform().SetLocalPosition({});
    starThird->transform().SetLocalPosition(end);
    trail->SetLocalPosition({});
    // The second star already sits at the end point but stays hidden until the trail gets there.
    starThird->gameObject().SetActive(false);
    starSecond->gameObject().SetActive(true);
    bool played = PlayStar(*starSecond, [this, end, complete] {
        starSecond->gameObject().SetActive(false);
        FlyTrail(end, complete);
    });
    if (!played) Finish(complete);
}

bool GetPraiseStarEffect2::PlayStar(eng::SkeletonGraphic& star, std::function<void()> then) {
    eng::TrackEntry* entry = EffectParts::PlayOnce(&star, "1");
    if (!Require(entry != nullptr, "the animation \"1\" on " + star.gameObject().name())) return false;
    entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(
        this, "star", Guard([then = std::move(then)](eng::TrackEntry&) { then(); })));
    return true;
}

void GetPraiseStarEffect2::FlyTrail(eng::Vector3 end, EffectCallback complete) {
    Own(eng::Tweens::PathLocal(*trail, Arc(end), kTrailTime, eng::PathType::Linear, 10), *trail)
        ->SetEase(eng::Ease::OutSine)
        .OnComplete(Guard([this, complete] {
            // The queue advances as the trail arrives, without waiting for the second star's
            // animation.
            EffectSeams::MainPage().GetQueueDataPlayEffect();
            starThird->gameObject().SetActive(true);
            if (!PlayStar(*starThird, [this, complete] { Finish(complete); })) Finish(complete);
        }));
}

void GetPraiseStarEffect2::Finish(const EffectCallback& complete) {
    complete.Invoke();
    DestroySelf();
}

}  // namespace game
