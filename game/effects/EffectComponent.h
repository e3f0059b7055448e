#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/EffectSoundEnum.h"
#include "game/effects/EffectCallback.h"

namespace game {

// What every effect component shares: its deferred callbacks (delays, tweens, animation and load arrivals) run
// only while the component lives and only for the play that made them. A pooled instance given back or a new one
// destroyed ends its play, so a late callback finds nothing to touch.
class EffectComponent : public eng::Component {
public:
    // Counts the plays of this component; a callback made during one play is dead in every later one.
    int playId() const { return playId_; }
    bool isPlaying() const { return playing_; }

    // Wraps a callable so that it runs only while this component lives and the current play is the one that
    // wrapped it.
    template <class F>
    auto Guard(F fn) {
        return [self = eng::Ref<EffectComponent>(this), play = playId_, fn = std::move(fn)](auto&&... args) mutable {
            using Result = decltype(fn(std::forward<decltype(args)>(args)...));
            EffectComponent* effect = self.Get();
            if (!effect || effect->playId_ != play) return Result();
            return fn(std::forward<decltype(args)>(args)...);
        };
    }
    // At volume 1, when the sound manager exists.
    static void PlaySound(EffectSoundEnum sound);
    // Gives the object back to its pool (destroys it when no pool holds it) once per play; later calls do nothing.
    void GiveBack();
    // True while the play that asked is still running.
    std::function<bool()> AliveCheck() const;
    // When `entry` of `state` completes during this play: gives the object back, then calls `complete`. One entry
    // is awaited at a time. The state's own list is listened to, with a member: it keeps its room across the
    // entries and the state's resets, so awaiting builds nothing.
    void GiveBackWhenComplete(eng::AnimationState& state, eng::TrackEntry& entry, EffectCallback complete);

protected:
    // Starts a new play: earlier callbacks die.
    void BeginPlay();
    // Ends the play without giving anything back (the instance stays where it is).
    void EndPlay();
    // Destroys the object once per play.
    void DestroySelf();
    // Runs fn after `seconds` of scaled game time, guarded as above.
    void Delay(float seconds, eng::SmallFunction<void()> fn);
    // Ties a tween to this play and to the object it animates: it dies with either.
    // The check holds only handles and the play, so tying builds no heap block.
    template <class TweenT, class Target>
    std::shared_ptr<TweenT> Own(std::shared_ptr<TweenT> tween, Target& target) {
        tween->SetAliveCheck(
            [self = eng::Ref<const EffectComponent>(this), play = playId_, ref = eng::Ref<Target>(&target)] {
                const EffectComponent* effect = self.Get();
                return effect && effect->playId_ == play && ref.Get() != nullptr;
            });
        return tween;
    }
    // Ends a play that cannot run: calls `complete` and gives the object back.
    void EndAtOnce(const EffectCallback& complete);
    // Rises one unit from `pos` in a second (world space), then calls `complete` and gives the object back.
    void RiseAndGiveBack(eng::Vector3 pos, EffectCallback complete);
    // A part of the template that must be there. When missing: one error line naming the template and the part.
    bool Require(bool present, std::string_view part) const;
    // The name of the instance's root, the effect key of its template.
    std::string TemplateName() const;

private:
    void OnAwaitedComplete(eng::TrackEntry& entry);

    int playId_ = 0;
    bool playing_ = false;
    const eng::TrackEntry* awaited_ = nullptr;
    int awaitedPlay_ = 0;
    EffectCallback awaitedComplete_;
};

}  // namespace game
