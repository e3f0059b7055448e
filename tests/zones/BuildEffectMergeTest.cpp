/*
 * Checks how the build effect manager merges requests: those that come within a tenth of a second
 * form a batch, and one of them plays. Each request's callback writes its name and the current
 * frame into `ran`, so an entry such as "zone@5" tells both who won and when.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "tests/zones/ZoneFixture.h"

namespace {

// Requests at given frames; what ran, and at which frame.
class BuildEffectMergeTest : public zonetest::ZoneTest {
protected:
    struct Request {
        int atFrame;
        game::SceneBuildType type;
        std::string name;
    };
    // Requests of frame f are made before that frame runs. The loop includes `frames` itself, so
    // 30 means 31 frames.
    void Play(const std::vector<Request>& requests, int frames) {
        auto& mgr = game::SceneBuildEffectMgr::Instance();
        for (int f = 0; f <= frames; ++f) {
            for (const auto& r : requests)
                if (r.atFrame == f)
                    mgr.WaitForPlaySceneBuildEffect({r.type, [this, name = r.name] {
                                                         ran.push_back(name + "@" + std::to_string(frame));
                                                     }});
            RunFrames(1);
        }
    }
    std::vector<std::string> ran;
};

using game::SceneBuildType;

// The wait counts from the batch's first request: a zone asked for at frame 2 joins the device of
// frame 0 and still plays at 5, not 7. Among equals the earliest wins. A request at frame 9 finds
// the first batch gone and starts its own, 9 + 5 = 14.
TEST_F(BuildEffectMergeTest, OnlyTheMostImportantOfABatchPlaysOnceAfterATenthOfASecond) {
    struct Case {
        std::vector<Request> requests;
        std::vector<std::string> expected;
    };
    // 0.1 s of game time is 5 frames at 45 fps (float sums pass 0.1 on the fifth).
    const Case cases[] = {
        {{{0, SceneBuildType::Zone, "zone"}, {0, SceneBuildType::Device, "a"}, {0, SceneBuildType::Device, "b"}},
         {"zone@5"}},
        {{{0, SceneBuildType::Device, "a"}, {0, SceneBuildType::Device, "b"}}, {"a@5"}},
        {{{0, SceneBuildType::Device, "a"}, {2, SceneBuildType::Zone, "zone"}}, {"zone@5"}},
        {{{0, SceneBuildType::Device, "a"}, {9, SceneBuildType::Device, "b"}}, {"a@5", "b@14"}},
    };
    for (const Case& c : cases) {
        SetUp();
        ran.clear();
        frame = 0;
        Play(c.requests, 30);
        EXPECT_EQ(ran, c.expected);
        TearDown();
    }
    // The framework calls TearDown once more after the body, so the fixture must be up again after
    // the loop's last TearDown.
    SetUp();
}

TEST_F(BuildEffectMergeTest, NothingPlaysWhileTimeStandsStillAndARequestInsideTheWinnerIsDropped) {
    auto& mgr = game::SceneBuildEffectMgr::Instance();
    eng::Time::timeScale = 0;
    mgr.TryPlayDeviceEffect([this] { ran.push_back("a"); });
    RunFrames(60);
    EXPECT_TRUE(ran.empty());
    eng::Time::timeScale = 1;
    // One frame more than the five that the wait takes.
    RunFrames(6);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});

    // The device request is made while the zone's callback runs; it must neither play later nor
    // stay in the waiting list.
    mgr.TryPlayZoneEffect([&] {
        ran.push_back("zone");
        mgr.TryPlayDeviceEffect([this] { ran.push_back("inner"); });
    });
    RunFrames(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "zone"}));
    EXPECT_TRUE(mgr.waitingForPlayEffects.empty());
}

}  // namespace
