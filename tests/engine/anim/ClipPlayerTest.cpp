/*
 * Parses small JSON clips and plays them in fixed steps, checking sampled values, the events each
 * Advance reports and where the head stops or wraps. RunClip supplies the one-shot clip, while the
 * looping test parses its own. Advance fills a caller's list with pointers to the events it
 * passed, and the tests turn these into function names right after the call.
 */
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

#include "core/util/LogCapture.h"

namespace {

// The sprite keys and the events are written out of time order, and no length is given, so parsing
// has to sort them and take 2 s from the latest times. The "wobble" curve is there to be dropped.
std::shared_ptr<eng::AnimationClip> RunClip() {
    return eng::AnimationClip::Parse(R"({
        "curves": [
            {"path": "", "property": "position", "keys": [{"time": 0, "value": [18, -1, 0]}, {"time": 2, "value": [10, -9, 0]}]},
            {"path": "Shadow", "property": "active", "keys": [{"time": 0, "value": [1]}, {"time": 1, "value": [0]}]},
            {"path": "", "property": "sprite", "keys": [{"time": 1.5, "sprite": "b.png"}, {"time": 0, "sprite": "a.png"}]},
            {"path": "", "property": "wobble", "keys": []}
        ],
        "events": [{"time": 2, "function": "OnPlayEnd"}, {"time": 0.5, "function": "OnSpeedCut"}]
    })",
                                     "ski_run");
}

TEST(ClipPlayerTest, ParsesCurvesSamplesKeysAndDropsUnknownProperties) {
    testutil::LogCapture log;
    auto clip = RunClip();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(log.Contains("wobble"));
    ASSERT_EQ(clip->curves.size(), 3u);
    EXPECT_FLOAT_EQ(clip->length, 2.0f);
    // A quarter of the way from 0 to 2 s: 18 falls by a quarter of 8 to 16, and -1 by the same 2
    // to -3. Past the last key, as at 5 s, the last value holds.
    EXPECT_EQ(clip->curves[0].SampleNumbers(0.5f), (std::vector<float>{16, -3, 0}));
    EXPECT_EQ(clip->curves[0].SampleNumbers(5), (std::vector<float>{10, -9, 0}));
    EXPECT_EQ(clip->curves[1].SampleNumbers(0.9f), (std::vector<float>{1}));  // the flag does not blend
    EXPECT_EQ(clip->curves[1].SampleNumbers(1.0f), (std::vector<float>{0}));
    EXPECT_EQ(clip->curves[2].SampleSprite(1.2f), "a.png");
    // A key takes effect at its own time, not just after it.
    EXPECT_EQ(clip->curves[2].SampleSprite(1.5f), "b.png");

    // A clip whose "curves" is not a list gives null and a log line with the clip's name.
    EXPECT_FALSE(eng::AnimationClip::Parse(R"({"curves": 3})", "bad"));
    EXPECT_TRUE(log.Contains("Clip unreadable: bad"));
}

TEST(ClipPlayerTest, EventsFireOnceAsTheHeadPassesAndTheHeadHoldsAtTheEnd) {
    eng::ClipPlayer player;
    player.Play(RunClip());
    std::vector<std::string> fired;
    std::vector<const eng::ClipEvent*> passed;  // one list for every call: each call reports only its own events
    const auto advance = [&](float dt) {
        player.Advance(dt, passed);
        for (const auto* e : passed) fired.push_back(e->function);
    };
    advance(0.25f);
    EXPECT_TRUE(fired.empty());
    advance(0.25f);
    advance(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnSpeedCut"}));
    // The head would reach 2.5 but is held at the length, 2.0. The event at exactly 2.0 still
    // fires, and the next step must not fire it again.
    advance(1.0f);  // passes the end
    EXPECT_EQ(fired, (std::vector<std::string>{"OnSpeedCut", "OnPlayEnd"}));
    EXPECT_FLOAT_EQ(player.time(), 2.0f);
    advance(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    // Holding at the end still counts as playing.
    EXPECT_TRUE(player.isPlaying());

    // Playing again starts from the beginning.
    player.Play(RunClip());
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
    // One step longer than the clip passes both events, which takes the total from 2 to 4.
    advance(3.0f);
    EXPECT_EQ(fired.size(), 4u);
}

TEST(ClipPlayerTest, LoopingClipFiresItsEventsEveryCycle) {
    auto clip = eng::AnimationClip::Parse(
        R"({"length": 1, "loop": true, "events": [{"time": 0, "function": "A"}, {"time": 0.5, "function": "B"}]})", "loop");
    eng::ClipPlayer player;
    player.Play(clip);
    std::vector<std::string> fired;
    std::vector<const eng::ClipEvent*> passed;
    // The head passes 0, 0.5, 1, 1.5 and 2, so the event at time 0 fires on the first step and
    // again at both wraps. What remains is 2.25 - 2 = 0.25.
    player.Advance(2.25f, passed);
    for (const auto* e : passed) fired.push_back(e->function);
    EXPECT_EQ(fired, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
    EXPECT_FLOAT_EQ(player.time(), 0.25f);
}

}  // namespace
