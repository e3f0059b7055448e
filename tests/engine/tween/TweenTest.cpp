/*
 * Covers single tweens: values over time, loops, delays, callbacks, pausing, killing and the
 * ready-made effects. Most tests tween the number inside a Value, advance the manager with Frames
 * and compare the result with arithmetic done by hand. Without an ease the motion is linear, so 10
 * units in 1 s means 1.25 per frame. Callback order is checked by logging into a list or by
 * counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::TweenManager;
using eng::Tweens;
using eng::Vector3;

// Frames of 1/8 s (exact in binary, so times add up without drift).
void Frames(float seconds, float dt = 0.125f) {
    for (float t = 0; t < seconds; t += dt) TweenManager::Update(dt, dt);
}

// Tests share no tweens, also when run in one process.
class Tween : public ::testing::Test {
protected:
    void TearDown() override { eng::Registry::ResetAll(); }
};

// The tween's getter and setter capture this, so a Value has to stay where it is, and alive, while
// its tween runs.
struct Value {
    float v = 0;
    std::shared_ptr<eng::Tweener<float>> To(float end, float duration) {
        return Tweens::To<float>([this] { return v; }, [this](float x) { v = x; }, end, duration);
    }
};

TEST_F(Tween, MoveFollowsItsEase) {
    struct Case {
        Ease ease;
        float time, x;
    };
    // OutBack overshoots: halfway through it stands at 10.877, beyond the target, and then settles
    // on exactly 10. A linear tween that has run its full second is already inactive.
    const Case cases[] = {{Ease::Unset, 0.25f, 2.5f},   {Ease::Linear, 0.5f, 5.f},    {Ease::Linear, 1.f, 10.f},
                          {Ease::OutBack, 0.25f, 8.174f}, {Ease::OutBack, 0.5f, 10.877f}, {Ease::OutBack, 2.f, 10.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Vector3 pos{0, 1, 0};
        auto tween = Tweens::To<Vector3>([&] { return pos; }, [&](Vector3 p) { pos = p; }, {10, 1, 0}, 1.f);
        tween->SetEase(c.ease);
        Frames(c.time);
        EXPECT_NEAR(pos.x, c.x, 1e-3f);
        EXPECT_EQ(pos.y, 1.f);
        EXPECT_EQ(tween->IsActive(), c.time < 1.f);
        // pos belongs to this pass of the loop, so a tween still running must not survive into the
        // next.
        TweenManager::KillAll();
    }
}

TEST_F(Tween, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float time, value;
    };
    // Yoyo at 1.25 s is a quarter into its way back: 10 - 2.5 = 7.5. Incremental at 2.5 s has two
    // full loops behind it and half of a third: 20 + 5 = 25.
    const Case cases[] = {{LoopType::Yoyo, 1.25f, 7.5f},       {LoopType::Yoyo, 2.5f, 5.f},
                          {LoopType::Restart, 1.25f, 2.5f},    {LoopType::Incremental, 2.5f, 25.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Value value;
        int steps = 0;
        value.To(10, 1)->SetLoops(-1, c.type).OnStepComplete([&] { ++steps; });
        Frames(c.time);
        EXPECT_FLOAT_EQ(value.v, c.value);
        // One step per finished loop, so the whole seconds count: 2.5 s gives 2.
        EXPECT_EQ(steps, static_cast<int>(c.time));
        TweenManager::KillAll();
    }
}

TEST_F(Tween, CompleteAppliesTheEndThenUpdateThenCompletion) {
    Value value;
    std::vector<std::string> events;
    auto tween = value.To(10, 5);
    tween->SetLoops(3, LoopType::Restart);
    tween->OnUpdate([&] { events.push_back("update " + std::to_string(int(value.v))); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    Frames(1);
    // Drops the updates of the first second, so that the list holds what Complete and Kill cause.
    events.clear();
    tween->Complete();
    // Completing again, or killing with completion, must not repeat any callback; each appears
    // once in the list.
    tween->Complete();
    tween->Kill(true);
    EXPECT_EQ(value.v, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"update 10", "complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    // A finished tween can't be restarted. A replay from 0 would stand at 2 after this second.
    tween->Restart();
    Frames(1);
    EXPECT_EQ(value.v, 10.f);
}

TEST_F(Tween, CallbacksMayKillAndCreateTweens) {
    Value a, b, c;
    int aCompletions = 0, bKills = 0;
    auto tweenB = b.To(10, 10);
    tweenB->OnKill([&] { ++bKills; });
    std::shared_ptr<eng::Tween> tweenC;
    auto tweenA = a.To(1, 0.25f);
    // The callback acts on its own finished tween, which must not complete a second time, then on
    // another tween, and then creates a third.
    tweenA->OnComplete([&] {
        ++aCompletions;
        tweenA->Kill(true);
        tweenA->Complete();
        tweenB->Kill();
        tweenC = c.To(10, 1);
    });
    Frames(0.25f);
    EXPECT_EQ(aCompletions, 1);
    EXPECT_EQ(bKills, 1);
    // tweenB was created first and had already moved in the second frame when the callback killed
    // it: two frames at 1 unit per second give 0.25.
    EXPECT_EQ(b.v, 0.25f);
    EXPECT_EQ(c.v, 0.f) << "a tween created in a callback first moves in the next update";
    Frames(0.5f);
    EXPECT_EQ(b.v, 0.25f);
    EXPECT_EQ(c.v, 5.f);

    // Killing itself from its own update stops it where it is, without completing.
    Value d;
    bool completed = false;
    auto tweenD = d.To(10, 1);
    tweenD->OnUpdate([&] {
        // The value climbs by 1.25 a frame and reaches 5 on the fourth, where the kill leaves it.
        if (d.v >= 5) tweenD->Kill();
    });
    tweenD->OnComplete([&] { completed = true; });
    Frames(2);
    EXPECT_EQ(d.v, 5.f);
    EXPECT_FALSE(completed);
}

TEST_F(Tween, TimeScaleDelayAndSpeed) {
    Value scaled, delayed, speedy;
    auto tween = scaled.To(10, 10);
    delayed.To(10, 1)->SetDelay(0.5f);
    speedy.To(10, 2)->SetSpeedBased();
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.v, 2);
    EXPECT_FLOAT_EQ(delayed.v, 10);
    EXPECT_FLOAT_EQ(speedy.v, 4) << "10 units at 2 per second";
    // From here time counts three times: 1 s adds 3 to the 2 reached so far.
    tween->SetTimeScale(3);
    Frames(1);
    EXPECT_FLOAT_EQ(scaled.v, 5);

    // The earlier tween on this value ended after 1.5 s, so it no longer writes over the 0.
    delayed.v = 0;
    auto late = delayed.To(10, 1);
    late->SetDelay(1);
    Frames(0.5f);
    EXPECT_EQ(delayed.v, 0.f);
    // 1.5 s have passed in all, 1 s of it delay, which leaves half the motion.
    Frames(1);
    EXPECT_FLOAT_EQ(delayed.v, 5);
}

TEST_F(Tween, UnscaledTweensMoveWhileTimeStands) {
    Value scaled, unscaled;
    scaled.To(10, 1);
    unscaled.To(10, 1)->SetUnscaled();
    // The first argument is scaled time, here standing still, and the second is real time, 0.5 s
    // over the four updates.
    for (int i = 0; i < 4; ++i) TweenManager::Update(0, 0.125f);
    EXPECT_EQ(scaled.v, 0.f);
    EXPECT_FLOAT_EQ(unscaled.v, 5);
}

TEST_F(Tween, PauseHoldsAndRestartReplaysFromTheStart) {
    Value value;
    auto tween = value.To(10, 1);
    tween->SetDelay(0.25f);
    // The delay takes 0.25 s, so the tween has run for 0.5 s when it is paused.
    Frames(0.75f);
    tween->Pause();
    Frames(1);
    EXPECT_FLOAT_EQ(value.v, 5);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Frames(0.25f);
    EXPECT_FLOAT_EQ(value.v, 7.5f);
    tween->Restart();
    // Restart puts the start value back at once, before any update. Of the next 0.5 s the delay
    // takes half, leaving 0.25 s of motion.
    EXPECT_EQ(value.v, 0.f);
    Frames(0.5f);
    EXPECT_FLOAT_EQ(value.v, 2.5f) << "the delay runs again";
}

TEST_F(Tween, RelativeAndFrom) {
    Value value;
    value.v = 3;
    // Relative makes the 2 an offset from the start: 3 + 2 = 5.
    value.To(2, 1)->SetRelative();
    Frames(1);
    EXPECT_FLOAT_EQ(value.v, 5);
    value.To(1, 1)->From(1.2f);
    EXPECT_FLOAT_EQ(value.v, 1.2f) << "From shows its value at once";
    Frames(0.5f);
    EXPECT_FLOAT_EQ(value.v, 1.1f);
}

TEST_F(Tween, GoneTargetKillsItsTweens) {
    Value value;
    bool alive = true, completed = false, killed = false;
    int target = 0;
    value.To(10, 1)->SetTarget(&target).SetAliveCheck([&] { return alive; }).OnComplete([&] {
        completed = true;
    }).OnKill([&] { killed = true; });
    Frames(0.5f);
    EXPECT_TRUE(TweenManager::IsTweening(&target));
    // The next update finds the target gone and kills the tween before it moves, so the value
    // stays at 5 and OnKill runs without OnComplete.
    alive = false;
    Frames(1);
    EXPECT_FLOAT_EQ(value.v, 5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(TweenManager::IsTweening(&target));
}

TEST_F(Tween, KillByTargetAndId) {
    Value a, b, c;
    int target = 0;
    a.To(10, 1)->SetTarget(&target);
    b.To(10, 1)->SetTarget(&target);
    c.To(10, 1)->SetId("counter");
    // The flag completes the tweens before they go, so both values jump to 10 although no frame
    // has passed.
    EXPECT_EQ(TweenManager::Kill(&target, true), 2);
    EXPECT_EQ(a.v, 10.f);
    EXPECT_EQ(TweenManager::KillById("counter"), 1);
    EXPECT_EQ(TweenManager::KillById("counter"), 0);
    Frames(1);
    EXPECT_EQ(c.v, 0.f);
}

TEST_F(Tween, ThrowingCallbackKillsOnlyItsTween) {
    Value bad, good;
    bad.To(10, 1)->OnUpdate([] { throw std::runtime_error("boom"); });
    good.To(10, 1);
    Frames(0.5f);
    // The value is written before OnUpdate runs, so the first step of 1.25 remains. The exception
    // does not leave the manager's update.
    EXPECT_FLOAT_EQ(bad.v, 1.25f) << "stopped after its first step";
    EXPECT_FLOAT_EQ(good.v, 5);
}

TEST_F(Tween, ValueTypes) {
    int count = 0;
    double big = 0;
    eng::Color color{1, 1, 1, 0};
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1);
    Tweens::To<double>([&] { return big; }, [&](double v) { big = v; }, 1e12, 1);
    Tweens::To<eng::Color>([&] { return color; }, [&](eng::Color v) { color = v; }, {1, 0, 1, 1}, 1);
    Frames(0.375f);
    // The exact value is 3.75; integers round to the nearest and are not cut off to 3.
    EXPECT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(big, 0.375e12);
    EXPECT_FLOAT_EQ(color.a, 0.375f);
    EXPECT_FLOAT_EQ(color.g, 0.625f);
}

TEST_F(Tween, PunchShakeAndJumpEndAtTheirRest) {
    Vector3 p{1, 1, 0};
    auto get = [&] { return p; };
    auto set = [&](Vector3 v) { p = v; };
    float maxX = 1;
    // The punch goes along z, which starts at 0, so maxX follows p.z here.
    Tweens::Punch(get, set, {0, 0, 5}, 0.5f, 10, 1)->OnUpdate([&] { maxX = std::max(maxX, p.z); });
    Frames(1);
    EXPECT_EQ(p, (Vector3{1, 1, 0}));
    EXPECT_GT(maxX, 3.f);

    std::vector<Vector3> runs[2];
    for (auto& run : runs) {
        p = {1, 1, 0};
        // Reseeding before each run must make both shakes identical, sample by sample.
        eng::Random::InitState(7);
        Tweens::Shake(get, set, 1, {2, 2, 0}, 10)->OnUpdate([&] { run.push_back(p); });
        Frames(1);
        EXPECT_EQ(p, (Vector3{1, 1, 0}));
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0][2], (Vector3{1, 1, 0}));

    p = {0, 0, 0};
    // Two hops in 1 s: the first lasts 0.5 s and peaks at 0.25 s with height 2, while x has
    // covered a quarter of 4.
    Tweens::Jump(get, set, {4, 0, 0}, 2, 2, 1);
    Frames(0.25f);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 2) << "top of the first hop";
    Frames(1);
    EXPECT_EQ(p, (Vector3{4, 0, 0}));
}

}  // namespace
