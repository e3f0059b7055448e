/*
 * Ties late callbacks to one use of an effect by a play number that moves on when a play begins
 * and when it ends. Guard, AliveCheck and Own remember the number they were made under, and a
 * mismatch silences them. A subclass therefore calls BeginPlay before it starts delays or tweens,
 * and ends through GiveBack, which works once per play.
 */
#include "game/effects/EffectComponent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

std::function<bool()> EffectComponent::AliveCheck() const {
    return [self = eng::Ref<const EffectComponent>(this), play = playId_] {
        const EffectComponent* effect = self.Get();
        return effect && effect->playId_ == play;
    };
}

void EffectComponent::GiveBackWhenComplete(eng::AnimationState& state, eng::TrackEntry& entry,
                                           EffectCallback complete) {
    awaited_ = &entry;
    awaitedPlay_ = playId_;
    awaitedComplete_ = std::move(complete);
    const auto listener = eng::Delegate<eng::TrackEntry&>::Method(this, &EffectComponent::OnAwaitedComplete);
    // The listener stays on the state after it fires, so a reused instance finds it there and is
    // not called twice for one completion.
    if (!state.OnComplete.Contains(listener)) state.OnComplete.Add(listener);
}

void EffectComponent::OnAwaitedComplete(eng::TrackEntry& entry) {
    if (&entry != awaited_ || awaitedPlay_ != playId_) return;
    // The awaited entry and callback are cleared before complete runs, because complete may start
    // this same instance again and await a new entry.
    awaited_ = nullptr;
    EffectCallback complete = std::move(awaitedComplete_);
    awaitedComplete_ = {};
    GiveBack();
    complete.Invoke();
}

void EffectComponent::BeginPlay() {
    ++playId_;
    playing_ = true;
}

void EffectComponent::EndPlay() {
    // With play 5 running, this makes the number 6, so callbacks wrapped under 5 no longer match.
    ++playId_;
    playing_ = false;
}

void EffectComponent::GiveBack() {
    if (!playing_) return;
    EndPlay();
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (!pools || !pools->Free(&gameObject())) eng::Object::Destroy(&gameObject());
}

void EffectComponent::DestroySelf() {
    EndPlay();
    eng::Object::Destroy(&gameObject());
}

void EffectComponent::Delay(float seconds, eng::SmallFunction<void()> fn) {
    if (!TimeMgr::instance) {
        LogUtil::LogErr("No TimeMgr: effect " + TemplateName() + " cannot wait");
        return;
    }
    TimeMgr::instance->DelayDo(seconds, Guard(std::move(fn)));
}

void EffectComponent::EndAtOnce(const EffectCallback& complete) {
    complete.Invoke();
    GiveBack();
}

void EffectComponent::RiseAndGiveBack(eng::Vector3 pos, EffectCallback complete) {
    // The target is absolute and the start is wherever the transform stands, so it has to be at
    // pos already for the rise to be one unit.
    Own(eng::Tweens::Move(transform(), pos + eng::Vector3{0, 1, 0}, 1), transform())
        ->OnComplete(Guard([this, complete] {
            complete.Invoke();
            GiveBack();
        }));
}

bool EffectComponent::Require(bool present, std::string_view part) const {
    if (!present) LogUtil::LogErr("Effect template " + TemplateName() + " lacks " + std::string(part));
    return present;
}

void EffectComponent::PlaySound(EffectSoundEnum sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(sound, 1);
}

std::string EffectComponent::TemplateName() const {
    return gameObject().name();
}

}  // namespace game
