/*
 * Swaps the booted scene's bird-and-snow manager for a fresh one whose camera question the test
 * itself answers, then runs frames and reads what the recording effects counted. OwnManager has to
 * follow BootPark, because it removes an object of the loaded scene. Answering false keeps the
 * manager from playing anything on its own, so a test can hand over birds by itself; answering
 * true lets the manager run its own waits and plays. Run lengths are written as seconds times 45
 * frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectIds.h"
#include "game/park/scene/BirdAndSnowMgr.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

class BirdAndSnowTest : public zones3test::ServiceZoneTest {
protected:
    // A manager of its own in place of the scene's, asking `onCamera` whether a spot is in view.
    game::BirdAndSnowMgr& OwnManager(std::function<bool(const eng::GameObject&)> onCamera) {
        // The scene's manager goes at once and not at the end of a frame, so it cannot add to the
        // counters cleared below.
        eng::Object::DestroyImmediate(eng::ObjectIds::FindInScene("bird_and_snow"));
        auto* go = eng::GameObject::Create("birds");
        auto* mgr = go->AddComponent<game::BirdAndSnowMgr>();
        // Set before a frame runs, so the manager's very first draw already asks the test's
        // function.
        mgr->isOnCamera = std::move(onCamera);
        effects->birdsMade = effects->snowDrops = 0;
        effects->maxBirdsLive = effects->birdsLive = 0;
        return *mgr;
    }
    // Whole game seconds since the manager started.
    int Second() const { return static_cast<int>(eng::Time::time - start + 1e-3); }
    // Read by the camera lambda through Second(), so it has to be set before the first frame after
    // OwnManager.
    double start = 0;
};

TEST_F(BirdAndSnowTest, OffCameraTheBirdRetriesEverySecondAndTheSnowEveryThirdAndNothingPlays) {
    BootPark();
    std::map<int, int> drawsPerSecond;
    OwnManager([&](const eng::GameObject&) {
        ++drawsPerSecond[Second()];
        return false;
    });
    start = eng::Time::time;
    // Stops half a second past 31, so that the draw belonging to second 31 has surely been made.
    RunFrames(static_cast<int>(31.5 * 45));
    // Second 3 expects two draws, bird and snow together, second 4 just one, and second 0 also
    // one, as the snow first waits its three seconds. A second without draws reads as 0 from the
    // map and fails.
    for (int s = 0; s <= 31; ++s) EXPECT_EQ(drawsPerSecond[s], s > 0 && s % 3 == 0 ? 2 : 1) << "second " << s;
    EXPECT_EQ(effects->birdsMade, 0);
    EXPECT_EQ(effects->snowDrops, 0);
}

TEST_F(BirdAndSnowTest, ASpotIsATaggedObjectWithItsOffsetAndARoutinePlaysItsSkinAndAnimationsInOrder) {
    BootPark();
    auto& mgr = OwnManager([](const eng::GameObject&) { return false; });
    // Gives the new component a frame to start before it is asked for spots.
    RunFrames(1);
    const auto spot = mgr.GetSpot(game::TagObjOffset::SkiHighHousePos3);
    ASSERT_TRUE(spot.obj);
    EXPECT_EQ(spot.obj->tag(), "SkiHighHouse");
    EXPECT_FLOAT_EQ(spot.offset.x, -1.6f);
    EXPECT_FLOAT_EQ(spot.offset.y, 1.2f);
    EXPECT_FALSE(spot.isTree);
    EXPECT_TRUE(mgr.GetSpot(game::TagObjOffset::Tree2).isTree);

    mgr.PlayBird(game::PlayBirdType::T4, spot);
    ASSERT_TRUE(effects->lastBird);
    std::vector<std::pair<std::string, std::string>> steps;
    // Ends when the bird is given back; the cap of 20 seconds turns a bird that never leaves into
    // a failure below instead of a hang.
    for (int f = 0; f < 45 * 20 && effects->birdsLive > 0; ++f) {
        if (auto* bird = effects->lastBird.Get()) {
            auto entry = bird->animationState()->GetCurrent(0);
            std::pair<std::string, std::string> step{bird->skeleton()->skinName(), entry ? entry->animationName() : ""};
            // Notes changes only, so an animation lasting many frames gives one step, and the same
            // animation twice in a row would also show as one.
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        RunFrames(1);
    }
    EXPECT_EQ(steps, (std::vector<std::pair<std::string, std::string>>{{"2", "1"}, {"2", "3"}, {"2", "2"}, {"2", "4"}}));
    EXPECT_EQ(effects->birdsLive, 0);
}

// The bird on stage is the manager's one play: a bird handed over while another plays takes the stage and the
// first goes back at once; the new one plays its whole routine and its end starts the next wait.
TEST_F(BirdAndSnowTest, ABirdPlayedWhileAnotherIsOnStageTakesTheStageAndTheFirstGoesBack) {
    BootPark();
    auto& mgr = OwnManager([](const eng::GameObject&) { return false; });
    RunFrames(1);
    const auto spot = mgr.GetSpot(game::TagObjOffset::SkiHighHousePos3);
    ASSERT_TRUE(spot.obj);
    mgr.PlayBird(game::PlayBirdType::T1, spot);
    // Kept now, since the next hand-over overwrites lastBird.
    eng::Ref<eng::SkeletonAnimation> first = effects->lastBird;
    RunFrames(5);
    mgr.PlayBird(game::PlayBirdType::T3, spot);
    // Checked before another frame runs: two birds made and one given back leave 1, so the return
    // happened inside PlayBird.
    EXPECT_EQ(effects->birdsLive, 1) << "the first bird went back";
    RunFrames(1);
    EXPECT_FALSE(first);
    std::vector<std::string> steps;
    for (int f = 0; f < 45 * 20 && effects->birdsLive > 0; ++f) {
        if (auto* bird = effects->lastBird.Get()) {
            auto entry = bird->animationState()->GetCurrent(0);
            std::string step = bird->skeleton()->skinName() + "/" + (entry ? entry->animationName() : "");
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        RunFrames(1);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1/1", "1/2", "1/3", "1/4"}));
    EXPECT_EQ(effects->birdsLive, 0);
    EXPECT_FALSE(mgr.IsBirdPlaying());
}

TEST_F(BirdAndSnowTest, OnCameraOneBirdAtATimeFollowsTheLast) {
    BootPark();
    OwnManager([](const eng::GameObject&) { return true; });
    RunFrames(45 * 40);
    EXPECT_GT(effects->birdsMade, 2);
    // The peak is updated at each hand-over, so even an overlap shorter than a frame would show.
    EXPECT_EQ(effects->maxBirdsLive, 1);
    EXPECT_GT(effects->snowDrops, 5);
}

TEST_F(BirdAndSnowTest, AnEmptyTagIsReportedOnceAndItsSpotsCountAsOffCamera) {
    BootPark();
    for (auto* lamp : eng::GameObject::FindGameObjectsWithTag("Lamp")) lamp->SetTag("Untagged");
    logs.lines.clear();
    int asked = 0;
    auto& mgr = OwnManager([&](const eng::GameObject&) {
        ++asked;
        return true;
    });
    RunFrames(45 * 5);
    int reports = 0;
    for (const auto& line : logs.lines) reports += line.text.find("tag Lamp") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // Taken after the five seconds of ordinary draws, so the last check shows that neither GetSpot
    // nor PlayBird on an empty spot asks the camera.
    const int before = asked;
    EXPECT_FALSE(mgr.GetSpot(game::TagObjOffset::LampPos1).obj);
    mgr.PlayBird(game::PlayBirdType::T1, mgr.GetSpot(game::TagObjOffset::LampPos2));
    EXPECT_EQ(asked, before);
}

}  // namespace
