/*
 * Drives TimeMgr with frames of a fixed length and checks in which frame its callbacks run. The
 * fixture owns a headless engine; Frames advances it, and Note builds callbacks that write the
 * current frame number and a label into log. From these lines the tests read how intervals,
 * count-downs, delays and hand-overs from other threads are ordered, and what pausing, stopping
 * and exceptions do to them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/time/TimeMgr.h"
#include "tests/core/util/LogCapture.h"

using game::TimeMgr;

namespace {

// A TimeMgr in a headless engine, driven frame by frame with a chosen step; `log` gathers "frame:what" lines.
class TimeMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 1;
        eng::Engine::Init(options);
        mgr = eng::GameObject::Create("TimeMgr")->AddComponent<TimeMgr>();
    }
    void TearDown() override {
        eng::Engine::Shutdown();
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so callbacks in the first frame see 1.
            ++frame;
            eng::Engine::RunFrame(dt);
        }
    }
    std::function<void()> Note(const std::string& what) {
        // The frame number is read when the callback fires, not when it is made.
        return [this, what] { log.push_back(std::to_string(frame) + ":" + what); };
    }

    testutil::LogCapture logs;
    TimeMgr* mgr = nullptr;
    int frame = 0;
    std::vector<std::string> log;
};

// A count-down ends once its time is reached: 4 x 0.25 = 1, so frame 4. Ticks and intervals need
// more than their period: frame 5, at 1.25. The excess is dropped, so the next interval comes at
// frame 10 and not at 9. Within a frame the newest timer goes first, which puts B before A. The 2
// s timer ends at frame 8, before a second tick is due.
TEST_F(TimeMgrTest, WalkOverQuarterSecondFrames) {
    mgr->IntervalByTimer(1, Note("interval A"));
    mgr->IntervalByTimer(1, Note("interval B"));
    mgr->DelayDoByTimer(1, Note("1s done"), Note("1s tick"));
    mgr->DelayDoByTimer(2, Note("2s done"), Note("2s tick"));
    Frames(15, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"4:1s done", "5:2s tick", "5:interval B", "5:interval A", "8:2s done",
                                             "10:interval B", "10:interval A", "15:interval B", "15:interval A"}));
}

// After 45 steps the sum is not above 1, so the period is 46 frames and the second round falls on
// frame 92.
TEST_F(TimeMgrTest, FloatTimeAtFortyFiveFramesASecondFiresOnFrame46) {
    mgr->IntervalByTimer(1, Note("interval"));
    auto countDown = mgr->DelayDoByTimer(3, nullptr, Note("tick"));
    Frames(92, 1.0f / 45.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"46:tick", "46:interval", "92:tick", "92:interval"}));
}

TEST_F(TimeMgrTest, TimerCreatedInACallbackStartsNextFrame) {
    // The outer timer ends in frame 2 (0.5 s). The inner one has no time to wait, yet it is first
    // visited in frame 3.
    mgr->DelayDoByTimer(0.5f, [this] { mgr->DelayDoByTimer(0, Note("inner done"), nullptr); }, nullptr);
    Frames(3, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"3:inner done"}));
}

TEST_F(TimeMgrTest, TimeScaleZeroStallsScaledTimersOnly) {
    eng::Time::timeScale = 0;
    auto scaled = mgr->DelayDoByTimer(0.5f, Note("scaled done"), nullptr);
    mgr->IntervalByTimer(0.1f, Note("interval"));
    mgr->DelayDoByTimerNoPause(0.5f, Note("unscaled done"), nullptr);
    mgr->DelayDo(0.1f, Note("delay"));
    // DelayDo refuses at time scale 0 and logs this; "delay" therefore never shows up in the log
    // below.
    EXPECT_TRUE(logs.Contains("game is pause! should not invoke delay do by TimeMgr"));
    Frames(20, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"2:unscaled done"}));
    // The scaled timer has lost nothing in 20 frames, while the unscaled one ended in frame 2.
    EXPECT_FLOAT_EQ(scaled->getCurRestTime(), 0.5f);
    mgr->DelayDoByTimer(0, Note("zero done"), nullptr);
    Frames(1, 0.25f);
    EXPECT_EQ(log.back(), "21:zero done") << "a zero count-down ends even at time scale 0";
}

// Stop has no effect on a paused timer. Two frames bring both timers to 0.5 s; the four paused
// frames add nothing. After Resume the interval stands at 0.75 in frame 7, above its 0.5, and the
// count-down reaches 1 in frame 8.
TEST_F(TimeMgrTest, StopLeavesPausedTimersRegistered) {
    auto countDown = mgr->DelayDoByTimer(1, Note("done"), nullptr);
    auto interval = mgr->IntervalByTimer(0.5f, Note("interval"));
    Frames(2, 0.25f);
    countDown->Pause();
    interval->Pause();
    countDown->Stop();
    interval->Stop();
    Frames(4, 0.25f);
    countDown->Resume();
    interval->Resume();
    Frames(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"7:interval", "8:done"}));

    // The timer is running now, so this Stop does work: four more frames add no line.
    interval->Stop();
    Frames(4, 0.25f);
    EXPECT_EQ(log.size(), 2u);

    auto noCompletion = mgr->DelayDoByTimer(5, nullptr, nullptr);
    // With no completion callback to run, the timer still ends, and this accounts for the single
    // error logged.
    noCompletion->FinishImmediately();
    EXPECT_FALSE(noCompletion->IsRunning());
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
}

TEST_F(TimeMgrTest, CallbackExceptionsNeverEndTheProcess) {
    // A one-second-per-unit tween counts the frames in which tweens were driven.
    float tweened = 0;
    eng::Tweens::To<float>([&] { return tweened; }, [&](float v) { tweened = v; }, 100.f, 100.f);
    // At one unit per second a frame adds 0.25, so the quotient is the number of driven frames;
    // rounding removes the float error.
    auto tweens = [&] { return static_cast<int>(std::lround(tweened / 0.25f)); };
    mgr->IntervalByTimer(0.5f, Note("older interval"));
    // Created after the older interval and therefore visited first, so its exception keeps the
    // older one from being reached.
    auto thrower = mgr->IntervalByTimer(0.5f, [] { throw std::runtime_error("interval failed"); });
    mgr->DelayDoByTimer(0.25f, [] { throw std::runtime_error("completion failed"); }, nullptr);
    Frames(1, 0.25f);
    EXPECT_TRUE(logs.Contains("completion failed"));
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1) << "a completion is guarded and logged as an error";
    EXPECT_EQ(tweens(), 1);

    // In frame 2 both intervals stand at exactly 0.5 and do not fire, and the tween advances.
    // Frame 3 brings the exception, hence two driven frames out of three.
    Frames(2, 0.25f);
    EXPECT_TRUE(logs.Contains("interval failed"));
    EXPECT_EQ(logs.Count(eng::LogLevel::Exception), 1) << "the engine's guard logged the escaped exception";
    EXPECT_TRUE(log.empty()) << "the walk ended at the throwing interval";
    EXPECT_EQ(tweens(), 2) << "no tween drive in the frame the walk ended";

    // With the throwing interval stopped, the walk reaches the older one again in frame 4.
    thrower->Stop();
    Frames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"4:older interval"}));
    EXPECT_EQ(tweens(), 3);
}

TEST_F(TimeMgrTest, EveryHandOverArrivesInOrderAtTheStartOfTheFrame) {
    mgr->DelayDoByTimer(0, Note("timer"), nullptr);
    std::thread worker([this] {
        TimeMgr::HandleInMainThread(Note("first hand-over"));
        TimeMgr::HandleInMainThread(Note("second hand-over"));
    });
    // After the join both hand-overs are queued, and the empty log shows that the worker thread
    // did not run them itself. They then run in one frame, ahead of the timers.
    worker.join();
    EXPECT_TRUE(log.empty());
    Frames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"1:first hand-over", "1:second hand-over", "1:timer"}));
}

TEST_F(TimeMgrTest, NextFrameDoWaitsATenthOfASecondAndCanBeStopped) {
    mgr->NextFrameDo(Note("next"));
    // Would be due in frame 3 (3/45 = 0.067 s), well within the six frames run here. "next" needs
    // more than 0.1 s: 4/45 = 0.089 is too little, 5/45 = 0.111 is enough.
    auto cancelled = mgr->DelayDo(0.05f, Note("cancelled"));
    mgr->StopDelayCor(cancelled);
    // An empty handle is accepted and leaves the other delay running.
    mgr->StopDelayCor({});
    Frames(6, 1.0f / 45.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"5:next"}));
}

}  // namespace
