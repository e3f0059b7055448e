/*
 * Checks the rig that plays a guest's ski runs: which body track and clip speed a run gets, how it
 * ends, and which effects go with it. A test fills a SkiAniData, names the guest in it and hands
 * it to PlaySkiAni; it then either lets frames pass or calls OnSpeedCut, SkiJump or OnPlayEnd
 * itself to reach a point of the run directly. Clip speed and updateCount live on beyond a run, so
 * some tests play several runs on one rig and their order matters. A second fixture adds the
 * effect services for the trail and the falling snow.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/effects/EffectMgr.h"
#include "game/guests/ski/SkiAniMgr.h"
#include "tests/guests/GuestFixture.h"

namespace {

using game::SkiAniData;
using game::SkiAniEnum;

// Holds one guest with its rig and animator, without the effect services, so these tests depend on
// animation alone.
class SkiRigTest : public guesttest::GuestTest {
protected:
    void SetUp() override {
        GuestTest::SetUp();
        guest = MakeGuest("CollegeBoy");
        ASSERT_NE(guest, nullptr);
        rig = guest->skiAni.Get();
        ASSERT_NE(rig, nullptr);
        clips = rig->animator.Get();
        ASSERT_NE(clips, nullptr);
    }
    // Starts a run on the rig the way the guest does; returns the seconds until its completion (-1: none).
    float Ski(SkiAniEnum run, bool fall = false, int* calls = nullptr) {
        // The constructor takes only the run and the fall flag; guest and completion are set
        // separately. With calls left null the run has no completion at all.
        SkiAniData data(run, fall);
        data.guest = guest;
        if (calls) data.complete = [calls] { ++*calls; };
        rig->PlaySkiAni(data);
        const int frames = FramesUntil([this] { return !rig->IsPlaying(); }, 45 * 30);
        // The rig is asked again because a frame count alone does not tell a finished run from one
        // still going at the limit of 45 * 30 = 1350 frames. Callers that expect a value above 0
        // thereby reject the -1.
        return rig->IsPlaying() ? -1.0f : static_cast<float>(frames) * kFrame;
    }

    game::Guest* guest = nullptr;
    game::SkiAniMgr* rig = nullptr;
    eng::Animator* clips = nullptr;
};

TEST_F(SkiRigTest, RegularBeginnerRunPlaysAtARandomSpeedAndEndsOnce) {
    int calls = 0;
    SkiAniData data(SkiAniEnum::ski_Low7, false);
    data.guest = guest;
    data.complete = [&calls] { ++calls; };
    rig->PlaySkiAni(data);
    EXPECT_EQ(TrackName(*guest), "skiing2");
    EXPECT_TRUE(clips->enabled());
    // The speed is drawn when the run starts, so the test reads it back and derives the duration
    // from it: the clip's 6 s last 12 s at speed 0.5 and 6 s at 1.0.
    const float speed = clips->speed;
    EXPECT_GE(speed, 0.5f);
    EXPECT_LE(speed, 1.0f);
    const int frames = FramesUntil([this] { return !rig->IsPlaying(); }, 45 * 20);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 6.0f / speed, 3 * kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clips->enabled());
    // Ten more frames would reveal a completion called a second time.
    RunFrames(10);
    EXPECT_EQ(calls, 1);
    // The clip moved the skier from the run's start down the slope to its end.
    EXPECT_NEAR(guest->transform().localPosition().x, 9.8f, 0.01f);
}

TEST_F(SkiRigTest, SpeedCutFollowsTheFallFlagOfTheRunPlayed) {
    SkiAniData fall(SkiAniEnum::ski_Low1, true);
    fall.guest = guest;
    rig->PlaySkiAni(fall);
    // Called directly, right after the start, so the check does not depend on when the clip would
    // reach its speed cut.
    rig->OnSpeedCut();
    EXPECT_EQ(TrackName(*guest), "skiing3");
    // Closes the fall run before the next one starts; what must not carry over is its fall flag.
    rig->OnPlayEnd();
    // An advanced run right after the fall run: its speed cut is a plain stop, not a second fall.
    SkiAniData high(SkiAniEnum::ski_high1, false);
    high.guest = guest;
    rig->PlaySkiAni(high);
    rig->OnSpeedCut();
    EXPECT_EQ(TrackName(*guest), "skiing_stop1");
    rig->OnPlayEnd();
}

TEST_F(SkiRigTest, JumpRunKeepsTheLastSpeedAdvancedRunResetsIt) {
    // Gives the animator a drawn speed for the jump run to inherit. If 0.7 was drawn, the jump
    // plays at 0.7 too.
    ASSERT_GT(Ski(SkiAniEnum::ski_Low2), 0);
    const float lowSpeed = clips->speed;
    SkiAniData jump(SkiAniEnum::ski_LowJump1, false);
    jump.guest = guest;
    rig->PlaySkiAni(jump);
    EXPECT_EQ(TrackName(*guest), "boarding1");
    EXPECT_FLOAT_EQ(clips->speed, lowSpeed);
    rig->OnPlayEnd();

    int calls = 0;
    SkiAniData high(SkiAniEnum::ski_high3, false);
    high.guest = guest;
    high.complete = [&calls] { ++calls; };
    rig->PlaySkiAni(high);
    EXPECT_EQ(guest->facingDirection, game::Direction::Down);
    EXPECT_EQ(TrackName(*guest), "boarding1");
    EXPECT_FLOAT_EQ(clips->speed, 1.0f);
    const int frames = FramesUntil([this] { return !rig->IsPlaying(); }, 45 * 20);
    // With the speed back at 1 the clip's 8 s pass unscaled, so the expected time needs no
    // division.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 8.0f, 3 * kFrame);
    EXPECT_EQ(calls, 1);

    SkiAniData jumpAfterHigh(SkiAniEnum::ski_LowJump3, false);
    jumpAfterHigh.guest = guest;
    rig->PlaySkiAni(jumpAfterHigh);
    // The jump takes over the 1 left by the advanced run and not the earlier beginner speed: it
    // keeps whatever was set last.
    EXPECT_FLOAT_EQ(clips->speed, 1.0f);
}

TEST_F(SkiRigTest, RunWithoutCompletionStillSwitchesThePlayerOff) {
    // No counter is passed, so the completion stays empty and the end of the run has to cope with
    // that.
    EXPECT_GT(Ski(SkiAniEnum::ski_Low4), 0);
    EXPECT_FALSE(clips->enabled());
    EXPECT_FALSE(rig->IsPlaying());
}

TEST_F(SkiRigTest, MissingClipStateLogsOnceAndEndsTheRunAtOnce) {
    // Without states the animator cannot find the clip for any run.
    clips->states.clear();
    const int errorsBefore = logs.Count(eng::LogLevel::Error);
    int calls = 0;
    SkiAniData data(SkiAniEnum::ski_Low5, false);
    data.guest = guest;
    data.complete = [&calls] { ++calls; };
    rig->PlaySkiAni(data);
    // No frame has passed, so the completion ran inside PlaySkiAni itself. Code that starts a run
    // must be ready for its completion before the call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_FALSE(clips->enabled());
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), errorsBefore + 1);
    EXPECT_TRUE(logs.Contains("Animator state not found: ski_Low5"));
}

TEST_F(SkiRigTest, SkierIsRefiledEveryFifthFrameWithTheCounterKept) {
    SkiAniData data(SkiAniEnum::ski_Low3, false);
    data.guest = guest;
    rig->PlaySkiAni(data);
    // The routine's first step runs with the run.
    EXPECT_EQ(rig->updateCount, 1);
    for (int frame = 1; frame <= 12; ++frame) {
        RunFrames(1);
        // The count starts at 1 and wraps at 5: frame 1 gives 2, frame 4 gives 0, and frame 12
        // gives 13 % 5 = 3.
        EXPECT_EQ(rig->updateCount, (1 + frame) % 5) << frame;
    }
    const int kept = rig->updateCount;
    rig->OnPlayEnd();
    RunFrames(3);
    // An ended run no longer counts, but the value is not reset either. The next start continues
    // from it with its own first step, here from 3 to 4.
    EXPECT_EQ(rig->updateCount, kept);
    rig->PlaySkiAni(data);
    EXPECT_EQ(rig->updateCount, (kept + 1) % 5);
}

TEST_F(SkiRigTest, LifeEndingMidRunStopsTheRigWithoutItsCompletion) {
    int calls = 0;
    // Starts the run through the guest, which also sets its state, with the completion passed
    // separately from the data.
    guest->SkiChange(SkiAniData(SkiAniEnum::ski_Low6, false), [&calls] { ++calls; });
    EXPECT_EQ(guest->GetCurState(), game::GuestStateEnum::SkiLow);
    EXPECT_TRUE(rig->IsPlaying());
    guest->OnUnActive();
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_FALSE(clips->enabled());
    RunFrames(45 * 8);
    // A run cut off by the guest's end is dropped, not finished: the completion must stay
    // uncalled, both at once and in later frames.
    EXPECT_EQ(calls, 0);
}

// The same rig with the effect service and the shipped trail and snow-puff templates.
class SkiRigEffectsTest : public SkiRigTest {
protected:
    void SetUp() override {
        SkiRigTest::SetUp();
        eng::GameObject* main = eng::GameObject::Create("MainMgr");
        main->AddComponent<game::GameAssetsMgr>();
        main->AddComponent<game::ObjPoolMgr>();
        eng::GameObject::Create("EffectMgr")->AddComponent<game::EffectMgr>();
        // Gives the new managers a frame before a test asks for effects.
        RunFrames(1);
    }
    // Starts the run and waits for its trail to arrive.
    game::SkiTrailEffect* SkiWithTrail(SkiAniEnum run, bool fall) {
        SkiAniData data(run, fall);
        data.guest = guest;
        rig->PlaySkiAni(data);
        // The trail is not expected in the same call, so up to ten frames are allowed. Null comes
        // back if it has not arrived by then, which the callers assert against.
        FramesUntil([this] { return rig->trail.Get() != nullptr; }, 10);
        return rig->trail.Get();
    }
    static bool Emitting(game::SkiTrailEffect* trail) {
        // A missing trail or particle system counts as not emitting.
        auto* particles = trail ? trail->GetComponent<eng::ParticleSystem>() : nullptr;
        return particles && particles->isEmitting();
    }
};

TEST_F(SkiRigEffectsTest, AJumpStopsTheTrailAtTakeOffAndStartsItAgainOnLanding) {
    game::SkiTrailEffect* trail = SkiWithTrail(SkiAniEnum::ski_LowJump2, false);
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(Emitting(trail));
    rig->SkiJump();
    EXPECT_EQ(TrackName(*guest), "boarding2");
    // "boarding2" lasts 0.8 s: take-off at 0.2 s, landing at 0.6 s.
    const int takeOff = FramesUntil([&] { return !Emitting(trail); }, 45);
    EXPECT_NEAR(takeOff * kFrame, 0.2f, 3 * kFrame);
    // Counted from take-off, not from the jump's start, hence 0.6 - 0.2 = 0.4 s.
    const int landing = FramesUntil([&] { return Emitting(trail); }, 45);
    EXPECT_NEAR(landing * kFrame, 0.4f, 3 * kFrame);
    // The landing restarts the same trail object; a replacement would fail here.
    EXPECT_EQ(rig->trail.Get(), trail);
    FramesUntil([&] { return TrackName(*guest) == "boarding1"; }, 45);
    EXPECT_EQ(TrackName(*guest), "boarding1");
}

TEST_F(SkiRigEffectsTest, TheSpeedCutOfAFallRunSwapsTheTrailForFallingSnowWhichTheRunsEndRemoves) {
    struct Case {
        SkiAniEnum run;
        bool fall;
        const char* anim;
    };
    for (const Case& c : {Case{SkiAniEnum::ski_Low8, true, "skiing3"}, Case{SkiAniEnum::ski_Low9, false, "skiing_stop1"}}) {
        SCOPED_TRACE(c.anim);
        game::SkiTrailEffect* trail = SkiWithTrail(c.run, c.fall);
        ASSERT_NE(trail, nullptr);
        rig->OnSpeedCut();
        EXPECT_EQ(TrackName(*guest), c.anim);
        // Checked before any frame passes, so the fall has to let go of the trail within
        // OnSpeedCut itself.
        EXPECT_EQ(rig->trail.Get() == nullptr, c.fall) << "a fall ends the trail";
        // In the case without a fall this wait runs out, which gives snow requested by mistake
        // time to show up.
        FramesUntil([this] { return rig->fall.Get() != nullptr; }, 10);
        ASSERT_EQ(rig->fall.Get() != nullptr, c.fall) << "only a fall asks for the falling snow";
        // Kept because the rig clears its own reference at the run's end, and the snow's state is
        // read after that. It is null in the case without a fall.
        game::SkiFallSnowEffect* snow = rig->fall.Get();
        rig->OnPlayEnd();
        EXPECT_EQ(rig->fall.Get(), nullptr);
        EXPECT_EQ(rig->trail.Get(), nullptr);
        if (snow) {
            EXPECT_FALSE(snow->isPlaying()) << "given back at the run's end";
        }
    }
}

}  // namespace
