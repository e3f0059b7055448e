/*
 * Checks that a sequence plays its tweens and callbacks in timeline order, through easing, loops
 * and kills. Track makes a tween that logs its start and completion, Note makes a callback that
 * logs a name, and both write to the shared events list. A test lays these out on a timeline,
 * advances the tween manager with Frames and compares the log and the tweened values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::Ease;
using eng::TweenManager;
using eng::Tweens;

class Sequence : public ::testing::Test {
protected:
    void TearDown() override { eng::Registry::ResetAll(); }

    // The tween keeps a reference to value, so the variable has to outlive it.
    std::shared_ptr<eng::Tweener<float>> Track(float& value, float end, float duration, const std::string& name) {
        auto tween = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween->OnStart([this, name] { events.push_back(name + " start"); })
            .OnComplete([this, name] { events.push_back(name + " done"); });
        return tween;
    }
    eng::Tween::Callback Note(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }

    std::vector<std::string> events;
};

// A started step counts in full: Frames(2, 5) is one update of 5 s, past the end of the timeline.
void Frames(float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) TweenManager::Update(dt, dt);
}

TEST_F(Sequence, EntriesFireInTimeOrderWhateverTheFrameLength) {
    // The second length crosses the whole timeline in a single update, which must still give the
    // same order of events.
    for (float dt : {0.125f, 5.f}) {
        SCOPED_TRACE(dt);
        events.clear();
        float a = 0, b = 0, c = 0;
        // Timeline: a runs 0 to 1, b 0 to 0.5, c 0.25 to 0.75, mid sits at 0.625. The interval
        // follows a, so end comes at 1.5. Entries at the same time keep the order they were added,
        // which puts zero after both starts.
        auto sequence = Tweens::NewSequence();
        sequence->Append(Track(a, 1, 1, "a"))
            .Join(Track(b, 1, 0.5f, "b"))
            .AppendInterval(0.5f)
            .AppendCallback(Note("end"))
            .Insert(0.25f, Track(c, 1, 0.5f, "c"))
            .InsertCallback(0.625f, Note("mid"));
        sequence->InsertCallback(0, Note("zero"));
        sequence->OnComplete(Note("sequence done"));
        EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
        Frames(2, dt);
        EXPECT_EQ(events, (std::vector<std::string>{"a start", "b start", "zero", "c start", "b done", "mid",
                                                    "c done", "a done", "end", "sequence done"}));
        EXPECT_EQ(a + b + c, 3.f);
    }
}

TEST_F(Sequence, ValuesFollowTheTimelineAndItsEase) {
    float a = 0, b = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Track(a, 10, 1, "a")).Append(Track(b, 10, 1, "b"));
    sequence->SetEase(Ease::OutQuad);
    // After 1 s of 2, OutQuad gives 0.75, which is 1.5 s on the timeline: a is done and b is
    // halfway.
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(a, 10) << "half the time covers three quarters of the timeline";
    EXPECT_FLOAT_EQ(b, 5);
}

TEST_F(Sequence, LoopsReplayTheTimelineFromItsStart) {
    float angle = 0;
    int punches = 0;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(1).Append(Track(angle, 10, 0.5f, "punch"));
    sequence->SetLoops(-1);
    sequence->OnStepComplete([&] { ++punches; });
    // One loop lasts 1.5 s, with the punch in its last 0.5 s. At 1.25 s the punch is halfway; at
    // 1.75 s the second loop is still in its interval; at 3 s the second loop ends.
    Frames(1.25f, 0.125f);
    EXPECT_FLOAT_EQ(angle, 5);
    Frames(0.5f, 0.125f);
    EXPECT_EQ(angle, 0.f) << "the nested tween is back at its start";
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(angle, 5);
    Frames(0.25f, 0.125f);
    EXPECT_EQ(punches, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"punch start", "punch done", "punch done"}))
        << "a nested tween starts once and completes in every loop";
}

TEST_F(Sequence, KillFromANestedCallbackStopsTheSequence) {
    float a = 0, b = 0;
    auto sequence = Tweens::NewSequence();
    auto first = Track(a, 1, 0.5f, "a");
    // Takes the place of the completion callback set by Track, so no "a done" is expected.
    first->OnComplete([&] { sequence->Kill(); });
    sequence->Append(first).AppendCallback(Note("after")).Append(Track(b, 1, 0.5f, "b"));
    Frames(2, 0.125f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.f);
    // The callback "after" sits at 0.5 s, the very moment of the kill, and still must not run.
    EXPECT_EQ(events, std::vector<std::string>{"a start"}) << "nothing runs after the kill";
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(Sequence, RefusesWhatItCannotPlay) {
    float a = 0;
    auto endless = Track(a, 1, 1, "a");
    endless->SetLoops(-1);
    auto sequence = Tweens::NewSequence();
    // An endless tween has no length to place on a timeline, and null is ignored, so the duration
    // stays 0.
    sequence->Append(endless).Append(nullptr);
    EXPECT_EQ(sequence->Duration(), 0.f);
    Frames(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(a, 0.5f) << "the refused tween runs on its own";
}

}  // namespace
