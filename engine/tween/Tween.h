#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SmallFunction.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

// One running animation. Tweens are created through `Tweens`, held by `TweenManager` and advanced only by
// `TweenManager::Update`. A handle (shared_ptr) stays safe after the tween is gone: control calls on a finished
// or killed tween do nothing.
//
// Timing: after the delay the tween starts (start values are read, OnStart runs), plays `loops` steps of
// `duration` seconds each (-1 loops for ever), then completes (OnComplete) and is killed (OnKill).
// Creating and killing tweens, this one included, is safe from inside any callback; a tween never completes
// twice.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = SmallFunction<void()>;
    using AliveCheck = SmallFunction<bool()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The delay runs once, before the first loop.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Multiplies the frame time; may be changed while the tween runs.
    Tween& SetTimeScale(float scale);
    // Unscaled tweens advance by the unscaled frame time (they run while the game's time scale is 0).
    Tween& SetUnscaled(bool unscaled = true);
    // The duration is read as a speed in units per second; the real duration is worked out when the tween
    // starts, from the distance it has to cover.
    Tween& SetSpeedBased(bool speedBased = true);
    // The object the tween animates, for TweenManager::Kill(target).
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    // Checked before every step: once it says false the tween is killed without completing and without
    // touching its target again.
    Tween& SetAliveCheck(AliveCheck alive);
    // Ties the tween to a scene object or component: it becomes the target, and the tween is killed once the
    // object is destroyed (the object being inactive does not stop it).
    template <class T>
    Tween& SetLink(T& object) {
        target_ = &object;
        alive_ = [ref = Ref<T>(&object)] { return ref.Get() != nullptr; };
        return *this;
    }

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    // After each loop, the last included.
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // With complete, the tween is first completed as by Complete().
    void Kill(bool complete = false);
    // Applies the end value, runs OnUpdate, then OnStepComplete and OnComplete, and kills the tween. A tween
    // looping for ever ends at the end of its current loop.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and the delay, playing; a killed tween stays killed.
    void Restart();

    bool IsActive() const { return !killed_ && !completed_; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return completed_; }
    // One loop, in seconds (for a speed-based tween that has not started yet: its speed).
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    float TimeScale() const { return timeScale_; }
    bool IsUnscaled() const { return unscaled_; }
    const void* Target() const { return target_; }
    const std::string& Id() const { return id_; }

protected:
    explicit Tween(float duration) : duration_(duration) {}

    // First start, after the delay: read the start values.
    virtual void Begin() {}
    // Shows the state at `eased` (the eased fraction of the loop; yoyo loops run it backwards).
    virtual void Apply(float eased, int loop) = 0;
    // A new loop begins (also on restart, with loop 0).
    virtual void BeginLoop(int /*loop*/) {}
    // Distance covered by one loop, for speed-based tweens.
    virtual float SpeedDistance() const { return 0; }
    // Drops every callable, so owners captured by callbacks are freed.
    virtual void Release();

    LoopType GetLoopType() const { return loopType_; }
    bool IsBackwardLoop(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    // Changes whenever the tween is killed, restarted or rewound; a callback chain stops when it changed.
    int Epoch() const { return epoch_; }
    bool HasStarted() const { return started_; }
    void Invoke(const Callback& callback) const {
        if (callback) callback();
    }

    float duration_;

private:
    friend class Sequence;
    friend class TweenManager;

    // Manager: the delay, then onwards by dt.
    void Advance(float dt);
    // Parent sequence: to `time` seconds after the tween's place in the sequence (its delay included).
    void Seek(double time);
    // Back to the start, paused state and delay untouched.
    void Reset();
    void MoveTo(double time);
    // Checks the target and starts the tween if needed; false when it must not go on.
    bool Prepare();
    void GotoLoop(int loop, double local, bool finish);
    void Render(int loop, double local);
    void Finish();
    double FullDuration() const;
    // Length in a parent sequence.
    double Span() const { return delay_ + FullDuration(); }
    bool IsRunnable() const { return IsPlaying() && !nested_; }

    float delay_ = 0;
    Ease ease_ = Ease::Unset;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float timeScale_ = 1;
    bool unscaled_ = false;
    bool speedBased_ = false;
    const void* target_ = nullptr;
    std::string id_;
    AliveCheck alive_;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    float delayLeft_ = 0;
    double position_ = 0;
    int loop_ = 0;
    int epoch_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool finishing_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

}  // namespace eng
