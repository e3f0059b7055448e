/*
 * Flies copies of one template piece along curved preset paths to a common target. Both entry
 * points pick the up or down presets, work out one flight time for the batch and pass each copy to
 * Launch, whose grow tween hands it on to FlyPiece. The callbacks share a Flight object, so the
 * target, time and landing callbacks outlive the entry call. EndAfter ends the effect by the
 * clock, not by counting landings.
 */
#include "game/effects/FlyHuntGameGainEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

constexpr float kStagger = 0.05f;
constexpr float kGrowTime = 0.1f;
constexpr float kEndWait = 0.1f;
constexpr float kPathScale = 100;

}  // namespace

float FlyHuntGameGainEffect::FlightTime(eng::Vector2 from, eng::Vector3 target) const {
    // A speed of 0 would divide by zero below; a time of 0 still lets the effect run to its end.
    if (flySpeed <= 0) {
        LogUtil::LogErr("Effect " + TemplateName() + " has no flying speed");
        return 0;
    }
    // A target at (300, 400) from the origin with a speed of 500 gives 500 / 500 = 1 s.
    return std::hypot(target.x - from.x, target.y - from.y) / flySpeed;
}

eng::GameObject* FlyHuntGameGainEffect::MakePiece(const std::shared_ptr<eng::Sprite>& sprite) {
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(*piece, &transform());
    if (!copy) return nullptr;
    // The sprite is set before the copy is activated, so the template's own picture isn't shown
    // first.
    if (auto* image = copy->GetComponentInChildren<eng::Image>(true)) image->sprite = sprite;
    copy->SetActive(true);
    return copy;
}

void FlyHuntGameGainEffect::PlayGameEffect(eng::Vector3 pos, std::shared_ptr<eng::Sprite> sprite, bool isUp,
                                           float scale, EffectCallback complete, EffectCallback eachComplete) {
    BeginPlay();
    if (!Require(static_cast<bool>(piece), "piece")) return EndAfter(0, complete);
    const auto& presets = isUp ? PreSetPath::UpList() : PreSetPath::DownList();
    auto flight = std::make_shared<Flight>();
    flight->target = {pos.x, pos.y, 0};
    // Measured from the local origin and not from each preset's offset, so the pieces share one
    // time.
    flight->time = FlightTime({0, 0}, flight->target);
    flight->eachComplete = std::move(eachComplete);
    // The scale goes on the template piece itself, so later copies start from it, and Launch
    // multiplies it by its growTo factor.
    piece->transform().SetLocalScale({scale, scale, 1});
    originCoinScale = piece->transform().localScale();
    for (size_t i = 0; i < presets.size(); ++i) {
        eng::GameObject* copy = MakePiece(sprite);
        if (!copy) continue;
        // These pieces grow from zero to 0.8 of the piece's scale; PlayDNumGameEffect leaves the
        // copy's scale alone and swells it to 1.2.
        copy->transform().SetLocalScale({});
        copy->transform().SetLocalPosition(presets[i].initPosOffset * kPathScale);
        Launch(*copy, i, 0.8f, presets[i], flight);
    }
    // With 10 presets and a flight time of 1 s, the last piece is grown at 0.45 + 0.1 = 0.55 s
    // and, at double speed, lands near 1.05 s, well before the end at 1 + 0.5 + 0.1 = 1.6 s.
    EndAfter(flight->time + static_cast<float>(presets.size()) * kStagger + kEndWait, std::move(complete));
}

void FlyHuntGameGainEffect::PlayDNumGameEffect(eng::Vector3 start, eng::Vector3 pos,
                                               std::shared_ptr<eng::Sprite> sprite, int num, bool isUp, float scale,
                                               EffectCallback complete, EffectCallback eachComplete,
                                               EffectCallback completeProOne) {
    BeginPlay();
    if (!Require(static_cast<bool>(piece), "piece")) return EndAfter(0, complete);
    const auto& presets = isUp ? PreSetPath::UpList() : PreSetPath::DownList();
    // Clamped before the cast, since -1 as a size_t would be huge. Zero or less flies nothing, and
    // the timer still ends the effect.
    size_t count = static_cast<size_t>(std::max(num, 0));
    if (count > presets.size()) {
        LogUtil::LogErr("Effect " + TemplateName() + ": " + std::to_string(num) + " pieces asked, " +
                        std::to_string(presets.size()) + " fly");
        // Each piece uses the preset of its own index, so the list's length caps the count.
        count = presets.size();
    }
    auto flight = std::make_shared<Flight>();
    flight->target = {pos.x, pos.y, 0};
    flight->time = FlightTime({start.x, start.y}, flight->target);
    flight->eachComplete = std::move(eachComplete);
    flight->firstLanding = std::make_shared<EffectCallback>(std::move(completeProOne));
    piece->transform().SetLocalScale({scale, scale, 1});
    originCoinScale = piece->transform().localScale();
    for (size_t i = 0; i < count; ++i) {
        eng::GameObject* copy = MakePiece(sprite);
        if (!copy) continue;
        copy->transform().SetLocalPosition({start.x, start.y, 0});
        Launch(*copy, i, 1.2f, presets[i], flight);
    }
    EndAfter(flight->time + static_cast<float>(count) * kStagger + kEndWait, std::move(complete));
}

void FlyHuntGameGainEffect::Launch(eng::GameObject& copy, size_t index, float growTo, const PreSetPath& preset,
                                   const std::shared_ptr<Flight>& flight) {
    eng::Transform& t = copy.transform();
    // The stagger comes from the index: piece 3 starts to grow after 0.15 s.
    Own(eng::Tweens::Scale(t, originCoinScale * growTo, kGrowTime), t)
        ->SetDelay(static_cast<float>(index) * kStagger)
        .OnComplete(Guard([this, &t, preset, flight] { FlyPiece(t, preset, flight); }));
}

void FlyHuntGameGainEffect::FlyPiece(eng::Transform& copy, const PreSetPath& preset,
                                     const std::shared_ptr<Flight>& flight) {
    eng::Vector3 p = copy.localPosition();
    // Flattens the start to the target's depth, 0.
    p.z = 0;
    copy.SetLocalPosition(p);
    // The two middle points are relative to where the piece stands, so a path2 of (1, 2) lies 100
    // across and 200 up from it. The last is absolute, so the pieces converge.
    std::vector<eng::Vector3> points = {p + preset.path2 * kPathScale, p + preset.path3 * kPathScale, flight->target};
    float time = flight->time;
    Own(eng::Tweens::PathLocal(copy, std::move(points), time, eng::PathType::CatmullRom, 10), copy)
        ->SetEase(eng::Ease::InQuad)
        .SetTimeScale(2)
        .OnComplete(Guard([ref = eng::Ref<eng::Transform>(&copy), flight] {
            if (ref) ref->gameObject().SetActive(false);
            flight->eachComplete.Invoke();
            if (flight->firstLanding) {
                // Taken out and cleared before the call, so only the first piece to land invokes
                // it, even if the callback leads back here. PlayGameEffect doesn't set it, so this
                // block is skipped there.
                EffectCallback first = std::move(*flight->firstLanding);
                flight->firstLanding.reset();
                first.Invoke();
            }
        }));
    Own(eng::Tweens::Scale(copy, {0.5f, 0.5f, 0.5f}, 0.4f * time), copy)->SetDelay(0.6f * time);
}

void FlyHuntGameGainEffect::EndAfter(float seconds, EffectCallback complete) {
    effectTime = seconds;
    Delay(seconds, [this, complete] {
        complete.Invoke();
        DestroySelf();
    });
}

}  // namespace game
