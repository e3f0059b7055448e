/*
 * Drives an AnimationState over a three-animation skeleton with hand-picked time steps and checks
 * which callbacks fire, in what order, and how much time each track has taken. Data builds the
 * skeleton, and Recorder turns the state's callbacks into strings, so one vector comparison covers
 * both what was called and in which order. Recorder has to be attached before the first
 * SetAnimation, because the start callback fires inside that call and not at the next Update.
 * Entries are compared by pointer, which tells a replaced entry from one that still plays.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/LogCapture.h"

namespace {

using eng::AnimationState;
using eng::SkeletonData;
using eng::TrackEntry;

// The events of "walk" are listed late one first, so a test that sees "early" before "late" proves
// they are ordered by time and not by their place in the file.
std::shared_ptr<SkeletonData> Data() {
    return SkeletonData::Parse(R"({
        "animations": [
            {"name": "walk", "duration": 1.0, "events": [{"name": "late", "time": 0.75}, {"name": "early", "time": 0.25}]},
            {"name": "tap", "duration": 0.5},
            {"name": "idle", "duration": 2.0}
        ],
        "skins": [{"name": "default"}, {"name": "1", "color": [1, 0, 0]}]
    })",
                               "guest");
}

// Records every state callback as "kind:animation".
struct Recorder {
    std::vector<std::string> lines;
    // Handed to each listener as its owner. The lambdas also capture this, so a Recorder must not
    // be copied or moved once attached.
    std::shared_ptr<int> owner = std::make_shared<int>(0);

    // Event callbacks take the event data as a second argument and so need their own listener
    // type. Their lines carry the event's name in place of the animation's, as in "event:early".
    void Attach(AnimationState& state) {
        state.OnStart.Add(Listener("start"));
        state.OnComplete.Add(Listener("complete"));
        state.OnEnd.Add(Listener("end"));
        state.OnEvent.Add(eng::TrackEventListener::Lambda(owner, "event", [this](TrackEntry&, const eng::SkeletonEventData& e) {
            lines.push_back("event:" + e.name);
        }));
    }
    // The lambda copies kind, since the string it refers to is a temporary that is gone once
    // Attach has added the listener.
    eng::TrackEntryListener Listener(const std::string& kind) {
        return eng::TrackEntryListener::Lambda(owner, kind, [this, kind](TrackEntry& entry) {
            lines.push_back(kind + ":" + entry.animationName());
        });
    }
};

TEST(AnimationStateTest, LoopingAnimationCompletesAtEveryLoopEndWithEventsInTimeOrder) {
    AnimationState state(Data());
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "walk", true);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"start:walk"}));

    rec.lines.clear();
    state.Update(0.5f);  // 0 .. 0.5
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"event:early"}));
    rec.lines.clear();
    state.Update(1.0f);  // 0.5 .. 1.5: late, loop end, early of the second loop
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"event:late", "complete:walk", "event:early"}));
    rec.lines.clear();
    // The head stands at 1.5, past the "early" at 1.25, so the first event is the "late" at 1.75.
    // Landing exactly on 4.0 counts as the third loop end, and AnimationTime then reads 0 and not
    // 1.
    state.Update(2.5f);  // 1.5 .. 4.0: three more loop ends
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"event:late", "complete:walk", "event:early", "event:late",
                                                   "complete:walk", "event:early", "event:late", "complete:walk"}));
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.0f);
}

TEST(AnimationStateTest, QueuedAnimationStartsWhenTheFirstCompletesWithTheTimeLeftOver) {
    AnimationState state(Data());
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "tap", false);
    // With a last argument of 0 the queued entry waits for the current one to complete.
    auto idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(idle);
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "tap");

    rec.lines.clear();
    // The track goes from 0.25 to 0.75, which is 0.25 past the end of "tap". The old entry
    // completes and ends before the new one starts.
    state.Update(0.5f);  // tap ends at 0.5; idle gets the remaining 0.25 s
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete:tap", "end:tap", "start:idle"}));
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);

    // Queued after a looping entry: it takes over at that entry's next loop end.
    auto tap = state.AddAnimation(0, "tap", false, 0);
    // "idle" goes from 0.25 to 1.75, short of its loop end at 2.0. The next 0.5 brings it to 2.25,
    // so "tap" takes over with 0.25 already played.
    state.Update(1.5f);
    EXPECT_EQ(state.GetCurrent(0), idle);
    state.Update(0.5f);
    EXPECT_EQ(state.GetCurrent(0), tap);
    EXPECT_FLOAT_EQ(tap->trackTime(), 0.25f);
}

TEST(AnimationStateTest, ListenersMayReplaceOrResetTheStateWhileItAdvances) {
    // A one-shot on track 1 whose completion re-initialises the state and loops another animation on track 0.
    AnimationState state(Data());
    auto owner = std::make_shared<int>(0);
    state.SetAnimation(0, "walk", true);
    auto tap = state.SetAnimation(1, "tap", false);
    tap->OnComplete.Add(eng::TrackEntryListener::Lambda(owner, "reinit", [&](TrackEntry&) {
        state.Reset();
        state.SetAnimation(0, "idle", true);
    }));
    // "tap" completes at 0.5, inside this step, so the tracks are emptied and refilled while
    // Update is still going through them. The new "idle" must get none of the 1.0 s, and track 1
    // must stay empty.
    state.Update(1.0f);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime(), 0.0f);
    EXPECT_FALSE(state.GetCurrent(1));

    // A completion that sets the next animation on its own track stops the old entry's advance at once.
    int completes = 0;
    // Listens on the state and so counts completions of any animation. Had "idle" been handed the
    // 4.5 s left over, it would have completed twice more and the count would be 3.
    state.OnComplete.Add(eng::TrackEntryListener::Lambda(owner, "next", [&](TrackEntry& e) {
        ++completes;
        if (e.animationName() == "tap") state.SetAnimation(0, "idle", true);
    }));
    state.SetAnimation(0, "tap", true);
    state.Update(5.0f);  // would be ten loop ends of "tap"
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
}

TEST(AnimationStateTest, UnknownAnimationLogsAndPlaysNothing) {
    testutil::LogCapture log;
    AnimationState state(Data());
    auto walk = state.SetAnimation(0, "walk", true);
    // A name the skeleton lacks gives a null entry and one error line a call. It must not disturb
    // the track: "walk" stays current with nothing queued behind it.
    EXPECT_FALSE(state.SetAnimation(0, "nope", true));
    EXPECT_FALSE(state.AddAnimation(0, "nope", false, 0));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("nope"));
    EXPECT_EQ(state.GetCurrent(0), walk);
    EXPECT_FALSE(walk->next());
}

TEST(AnimationStateTest, EmptyAnimationClearsTheTrackAfterItsMixAndTimeScalesMultiply) {
    AnimationState state(Data());
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "idle", false);
    // The empty animation lasts as long as its mix: after 0.25 s it is still the current entry,
    // and at 0.5 s it ends and leaves the track without one.
    state.SetEmptyAnimation(0, 0.5f);
    state.Update(0.25f);
    EXPECT_TRUE(state.GetCurrent(0));
    state.Update(0.25f);
    EXPECT_FALSE(state.GetCurrent(0));
    EXPECT_EQ(rec.lines.back(), "end:<empty>");

    auto idle = state.SetAnimation(0, "idle", false);
    state.timeScale = 2;
    idle->SetTimeScale(0.5f);
    // 1.0 s times the state's 2 times the entry's 0.5 gives 1.0 s. With just one of the scales
    // applied it would be 2.0 or 0.5.
    state.Update(1.0f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 1.0f);
}

}  // namespace
