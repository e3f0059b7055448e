/*
 * Turns elapsed time into a loop number and a fraction, which subclasses show through Apply.
 * Advance, Seek and Complete lead to MoveTo, which starts the tween on first use through Prepare
 * and then calls GotoLoop to play the loops passed on the way and, at the end, Finish. Callbacks
 * may kill or restart the tween, so a run notes the epoch and stops once it has changed.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

Tween& Tween::SetDelay(float seconds) {
    delay_ = delayLeft_ = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Negative counts mean for ever and 0 means one loop, so -5 becomes -1 and 0 becomes 1.
    loops_ = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetAliveCheck(AliveCheck alive) {
    alive_ = std::move(alive);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    if (killed_) return;
    killed_ = true;
    ++epoch_;
    Invoke(onKill_);
}

void Tween::Complete() {
    if (killed_ || completed_ || finishing_) return;
    finishing_ = true;
    // Infinity reaches the end even of an endless tween, whose full duration is infinite as well.
    MoveTo(std::numeric_limits<double>::infinity());
}

void Tween::Pause() { paused_ = true; }

void Tween::Play() { paused_ = false; }

void Tween::Restart() {
    if (killed_) return;
    paused_ = false;
    delayLeft_ = delay_;
    Reset();
}

void Tween::Reset() {
    ++epoch_;
    position_ = 0;
    completed_ = finishing_ = false;
    if (!started_) return;
    // started_ stays set, so a restart plays from the start values first read.
    loop_ = 0;
    BeginLoop(0);
    Render(0, 0);
}

void Tween::Release() {
    alive_ = nullptr;
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

void Tween::Advance(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the step beyond the delay is played: 0.25 left and a step of 1 move the
        // tween by 0.75.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    MoveTo(position_ + dt);
}

void Tween::Seek(double time) {
    if (killed_) return;
    double local = time - delay_;
    if (local < 0) {
        if (!started_) return;
        local = 0;
    }
    double full = FullDuration();
    if (completed_) {
        // Already at the end, where moving again would repeat the callbacks.
        if (local >= full) return;
        completed_ = finishing_ = false;
    }
    MoveTo(local);
}

void Tween::MoveTo(double time) {
    if (!Prepare()) return;
    if (time >= FullDuration()) {
        GotoLoop(loops_ < 0 ? loop_ : loops_ - 1, duration_, true);
        return;
    }
    if (time < 0) time = 0;
    // With a duration of 2, time 5 falls in loop 2 at local time 1.
    int loop = static_cast<int>(std::floor(time / duration_));
    GotoLoop(loop, time - double(loop) * duration_, false);
}

bool Tween::Prepare() {
    if (alive_ && !alive_()) {
        Kill();
        return false;
    }
    if (started_) return true;
    int epoch = epoch_;
    started_ = true;
    Begin();
    // Begin has read the start value by now, so the distance is known: 20 units at speed 5 give 4
    // seconds.
    if (speedBased_) {
        float speed = duration_;
        if (speed <= 0) Log::Error("speed-based tween with a speed of " + std::to_string(speed) + "; it ends at once");
        duration_ = speed > 0 ? SpeedDistance() / speed : 0;
    }
    BeginLoop(0);
    Invoke(onStart_);
    return epoch_ == epoch;
}

void Tween::GotoLoop(int loop, double local, bool finish) {
    int epoch = epoch_;
    // A long step still ends the loops it passes: from loop 0 to 2, an end value and
    // OnStepComplete come twice before loop 2 is shown.
    while (loop_ < loop) {
        Render(loop_, duration_);
        if (epoch_ != epoch) return;
        Invoke(onStepComplete_);
        if (epoch_ != epoch) return;
        ++loop_;
        BeginLoop(loop_);
        if (epoch_ != epoch) return;
    }
    loop_ = loop;
    position_ = double(loop) * duration_ + local;
    Render(loop, local);
    if (epoch_ != epoch) return;
    Invoke(onUpdate_);
    if (epoch_ != epoch) return;
    if (finish) Finish();
}

void Tween::Render(int loop, double local) {
    float fraction = duration_ > 0 ? static_cast<float>(local / duration_) : 1.f;
    // Flipping before the ease retraces the same curve: in loop 1 of a yoyo, 0.25 becomes 0.75.
    if (IsBackwardLoop(loop)) fraction = 1 - fraction;
    Apply(EvaluateEase(ease_, fraction), loop);
}

void Tween::Finish() {
    completed_ = true;
    int epoch = epoch_;
    Invoke(onStepComplete_);
    if (epoch_ != epoch) return;
    Invoke(onComplete_);
    // A nested tween is not killed, because its sequence may rewind and play it again.
    if (epoch_ != epoch || nested_) return;
    Kill();
}

double Tween::FullDuration() const {
    // Tested before the loop count, so a tween without length ends at once even when endless.
    if (duration_ <= 0) return 0;
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return double(duration_) * loops_;
}

}  // namespace eng
