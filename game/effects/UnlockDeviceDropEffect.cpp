/*
 * Runs one drop as a chain of tweens: the clouds are placed, then Drop, Squash and Stretch follow,
 * the end of a phase's first tween starting the next. The phases share _objs, filled once per
 * play, and _scaleY, which carries the heights from Squash to Stretch. Without a first object that
 * has a sprite, or without both clouds, the play ends before anything moves.
 */
#include "game/effects/UnlockDeviceDropEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kDropTime = 0.4f;
constexpr float kSquashTime = 0.2f;
constexpr float kSquash = 0.85f;
constexpr float kCloudOrderGap = 5;

}  // namespace

UnlockDeviceDropEffect::UnlockDeviceDropEffect() {
    _objs.reserve(kRoom);
    _scaleY.reserve(kRoom);
    for (Tweens* list : {&_tweeners1, &_tweeners2, &_tweeners3}) list->reserve(kRoom);
}

void UnlockDeviceDropEffect::PlayEffect(std::span<const eng::Ref<eng::GameObject>> unlockedDeviceObjs,
                                        eng::Vector3 smokePosition, EffectCallback complete, bool isPlayCloud,
                                        int smokeTopMoreOffset, int smokeBottomMoreOffset, float smokeScale) {
    BeginPlay();
    _objs.clear();
    // Null entries are left out here, so the first object kept is the one whose sprite is required
    // below and sets the clouds' layer and order.
    for (const eng::Ref<eng::GameObject>& obj : unlockedDeviceObjs)
        if (obj) _objs.push_back(obj);
    bool firstHasSprite = !_objs.empty() && _objs.front()->GetComponent<eng::SpriteRenderer>();
    if (!Require(firstHasSprite, "an object to drop (the list is empty or its first object has no sprite)") ||
        !Require(cloudTop && cloudBottom, "cloudTop or cloudBottom")) {
        EndAtOnce(complete);
        return;
    }
    PlaceClouds(smokePosition, isPlayCloud, smokeTopMoreOffset, smokeBottomMoreOffset, smokeScale);
    Drop(std::move(complete));
}

void UnlockDeviceDropEffect::PlaceClouds(eng::Vector3 smokePosition, bool isPlayCloud, int topOffset,
                                         int bottomOffset, float scale) {
    cloudTop->gameObject().SetActive(isPlayCloud);
    cloudBottom->gameObject().SetActive(isPlayCloud);
    transform().SetPosition(smokePosition);
    // Taken once, because the lines below overwrite the live scale: with a template size of 2 and
    // a scale of 1.5 a replay gives 3 again, where rereading the live value would give 4.5.
    if (!cloudTopScale_) cloudTopScale_ = cloudTop->transform().localScale();
    if (!cloudBottomScale_) cloudBottomScale_ = cloudBottom->transform().localScale();
    cloudTop->transform().SetLocalScale(*cloudTopScale_ * scale);
    cloudBottom->transform().SetLocalScale(*cloudBottomScale_ * scale);
    const auto* first = _objs.front()->GetComponent<eng::SpriteRenderer>();
    cloudTop->sortingLayerName = cloudBottom->sortingLayerName = first->sortingLayerName;
    // With the first sprite at order 10 and both offsets 2, the front cloud gets 10 + 2 + 5 = 17
    // and the back one 10 - 2 - 5 = 3.
    cloudTop->sortingOrder = first->sortingOrder + topOffset + static_cast<int>(kCloudOrderGap);
    cloudBottom->sortingOrder = first->sortingOrder - bottomOffset - static_cast<int>(kCloudOrderGap);
}

void UnlockDeviceDropEffect::Drop(EffectCallback complete) {
    _tweeners1.clear();
    for (const eng::Ref<eng::GameObject>& ref : _objs) {
        eng::GameObject* obj = ref.Get();
        if (!obj) continue;
        eng::Transform& t = obj->transform();
        // Read before the lift, so an object must already stand at its final place when the play
        // starts: from height 3 it is put at 4 and falls back to 3.
        eng::Vector3 home = t.localPosition();
        obj->SetActive(true);
        t.SetLocalPosition(home + eng::Vector3{0, 1, 0});
        _tweeners1.push_back(Own(eng::Tweens::MoveLocal(t, home, kDropTime), t));
        _tweeners1.back()->SetEase(eng::Ease::InQuad);
        auto* sprite = obj->GetComponent<eng::SpriteRenderer>();
        if (!sprite) continue;
        sprite->SetEnabled(true);
        sprite->color.a = 0;
        // The getter and setter hold a bare sprite pointer, so this tween must not run on after
        // the sprite has gone.
        auto fade = eng::Tweens::To<float>([sprite] { return sprite->color.a; },
                                           [sprite](float a) { sprite->color.a = a; }, 1.f, kDropTime);
        Own(fade, *sprite)->SetEase(eng::Ease::InQuad);
    }
    // The falls all last 0.4 s, so the end of the first one stands for the whole group.
    _tweeners1.front()->OnComplete(Guard([this, complete] { Squash(complete); }));
}

void UnlockDeviceDropEffect::Squash(EffectCallback complete) {
    _scaleY.clear();
    _tweeners2.clear();
    for (const eng::Ref<eng::GameObject>& ref : _objs) {
        eng::GameObject* obj = ref.Get();
        // An object that has gone still gets an entry, so that _scaleY[i] stays the height of
        // _objs[i] in Stretch.
        _scaleY.push_back(obj ? obj->transform().localScale().y : 0);
        if (!obj) continue;
        eng::Transform& t = obj->transform();
        eng::Vector3 scale = t.localScale();
        _tweeners2.push_back(Own(eng::Tweens::Scale(t, {scale.x, scale.y * kSquash, scale.z}, kSquashTime), t));
        _tweeners2.back()->SetEase(eng::Ease::OutQuad);
    }
    if (_tweeners2.empty()) return Stretch(complete);
    _tweeners2.front()->OnComplete(Guard([this, complete] { Stretch(complete); }));
}

void UnlockDeviceDropEffect::Stretch(EffectCallback complete) {
    _tweeners3.clear();
    for (size_t i = 0; i < _objs.size() && i < _scaleY.size(); ++i) {
        eng::GameObject* obj = _objs[i].Get();
        if (!obj) continue;
        eng::Transform& t = obj->transform();
        eng::Vector3 scale = t.localScale();
        // Returns to the stored height, not one worked out from the squashed value: 2 was squashed
        // to 1.7 and goes back to 2.
        _tweeners3.push_back(Own(eng::Tweens::Scale(t, {scale.x, _scaleY[i], scale.z}, kSquashTime), t));
        _tweeners3.back()->SetEase(eng::Ease::InOutQuad);
    }
    auto finish = [this, complete] {
        Delay(1, [this, complete] {
            // The caller is told before GiveBack, while this instance is still its own.
            complete.Invoke();
            GiveBack();
        });
    };
    if (_tweeners3.empty()) return finish();
    _tweeners3.front()->OnComplete(Guard(finish));
}

}  // namespace game
