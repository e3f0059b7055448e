/*
 * Drives the airplane and publicity bubble events: bubbles are handed out after a delay, carried
 * by guests, collected by clicks and spent to start an event. The managers run the delays and take
 * the clicks, GuestBubbleMgr tracks waiting and carried bubbles, and the data handlers keep the
 * day's counters. No delay runs until the event's tutorial is passed, so the tests of the hand-out
 * pass it first.
 */
#include <gtest/gtest.h>

#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "tests/events2/BubbleEventsTestSupport.h"

namespace events2_test {
namespace {

using game::GuestBubbleEnum;

class AirplaneBubblesTest : public BubbleEventsTest {
protected:
    game::AirplaneBubbleDataHandler& Data() { return game::AirplaneBubbleDataHandler::Instance(); }
    game::AirplaneBubbleMgr& Mgr() { return game::AirplaneBubbleMgr::Instance(); }
    game::GuestBubbleMgr& Bubbles() { return game::GuestBubbleMgr::Instance(); }
    // Clicks go through the manager, so each one also records the side bubble and the trail
    // besides raising the day's count.
    void Collect(int n) {
        for (int i = 0; i < n; ++i) Mgr().ClickAirplaneBubble({0, 0});
    }
    // Seconds of game time until the hand-out adds a waiting bubble; -1 when none within the limit.
    float SecondsToNextBubble(float limit) {
        const int before = Bubbles().AirPlane().waitingGenBubbleNum;
        for (float t = 0; t < limit; t += kFrame) {
            RunSeconds(kFrame);
            // The bubble came during the frame just run, so that frame is included in the time.
            if (Bubbles().AirPlane().waitingGenBubbleNum > before) return t + kFrame;
        }
        return -1;
    }
};

TEST_F(AirplaneBubblesTest, TheShippedDayNeedsFewerBubblesAfterEachEventAndStopsAfterTheSixth) {
    Boot();
    // Each figure is what the rest of the day still costs: the six events take 3, 3, 4, 4, 5 and 5
    // bubbles, 24 in all.
    const int needs[] = {24, 21, 18, 14, 10, 5};
    for (int event = 0; event < 6; ++event) {
        EXPECT_EQ(Data().Day().NeedToday(), needs[event]) << "before event " << event + 1;
        EXPECT_FALSE(Data().CanAppearAirplaneBubbleToday());
        // Read anew for every event because the row changes with the level.
        const int need = Data().GetAirplaneBubbleDto().curLevelConfig->bubbleNum;
        Collect(need);
        ASSERT_TRUE(Mgr().TryStartAirplaneEvent()) << "event " << event + 1;
    }
    EXPECT_EQ(Data().GetTheLevelOfAirplaneToday(), 3);
    EXPECT_TRUE(Data().IsMaxLevelOfAirplane() && Data().IsMaxTimesOfAirplaneThisLevel());
    EXPECT_EQ(Data().GetAirplaneTotalSuccStartTimes(), 6);
    EXPECT_EQ(game::GamePlayDataHandler::Instance().Storage().AirplaneTotalSuccStartTimes, 6) << "kept in the record";
    // With the tutorial passed, the missing delay below can only mean that the day's events are
    // used up.
    PassTutorial("airPlane");
    Mgr().StartAirplaneCDTiming();
    EXPECT_FALSE(Mgr().IsDelayPending()) << "the hand-out is over for today";
    Collect(5);
    EXPECT_TRUE(Mgr().TryStartAirplaneEvent()) << "at the last level a start still succeeds";
    EXPECT_EQ(Data().GetTheLevelOfAirplaneToday(), 3);
    EXPECT_EQ(Data().GetTheTimesOfAirplaneThisLevel(), 3);
}

TEST_F(AirplaneBubblesTest, StartsAreRefusedShortAndSpendOnlyTheLevelsBubbles) {
    Boot();
    Collect(2);
    EXPECT_FALSE(Mgr().TryStartAirplaneEvent()) << "one short";
    EXPECT_EQ(Data().GetTheBubbleNumOfAirplaneToday(), 2);
    EXPECT_EQ(Data().GetTheTimesOfAirplaneThisLevel(), 0);
    Collect(2);
    EXPECT_TRUE(Mgr().TryStartAirplaneEvent());
    EXPECT_EQ(Data().GetTheBubbleNumOfAirplaneToday(), 1) << "4 collected, 3 needed";
    Data().SetBubbleNumFullForTutorial(3);
    // Spending more than is held ends at 0, not at a negative count.
    Data().UseTheBubbleNumOfAirplaneToday(5);
    EXPECT_EQ(Data().GetTheBubbleNumOfAirplaneToday(), 0);
    Data().UseTheBubbleNumOfAirplaneToday(0);
    EXPECT_EQ(Data().GetTheBubbleNumOfAirplaneToday(), 0);
    EXPECT_FLOAT_EQ(Daily("TheBubbleNumOfAirplaneToday"), 0) << "saved in the daily store";
}

TEST_F(AirplaneBubblesTest, ACollectedBubbleShowsTheGatherBubbleWhichStaysOnceFull) {
    Boot();
    Collect(1);
    Collect(1);
    Collect(1);
    ASSERT_EQ(services->side.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(services->side[i].bubble, game::IBubbleEventServices::AirplaneBubble);
        EXPECT_EQ(services->side[i].isHide, i < 2) << "stays once 3 of 3 are collected";
    }
    EXPECT_EQ(services->trails, 3);
}

TEST_F(AirplaneBubblesTest, TheHandOutOpensWithTheTutorialAndWaitsTwentyToFortySeconds) {
    Boot();
    Mgr().Init();
    EXPECT_FALSE(Mgr().IsDelayPending()) << "closed before the airplane tutorial";
    // After two Init calls one event must still start a single delay; two side by side could bring
    // bubbles less than 20 s apart.
    Mgr().Init();
    PassTutorial("airPlane");
    game::EventMgr::Instance().airPlaneTutorialComplete.Invoke();
    ASSERT_TRUE(Mgr().IsDelayPending());
    for (int i = 0; i < 3; ++i) {
        const float seconds = SecondsToNextBubble(45);
        EXPECT_GE(seconds, 20 - 0.1f);
        EXPECT_LT(seconds, 40 + 0.1f);
        // A guest takes over the waiting bubble; three rounds are the most that fit, because the
        // cap tested next is three.
        Bubbles().OnGenGuest(MakeGuest(GuestBubbleEnum::AirPlane));
    }
}

TEST_F(AirplaneBubblesTest, AtTheCapOneBubbleIsAddedPerRemoval) {
    Boot();
    PassTutorial("airPlane");
    Mgr().Init();
    std::vector<StandInGuest*> carriers;
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(SecondsToNextBubble(45), 0);
        carriers.push_back(MakeGuest(GuestBubbleEnum::AirPlane));
        Bubbles().OnGenGuest(carriers.back());
    }
    // 45 s outlast the longest delay of 40 s, so the next bubble is due but finds no room.
    RunSeconds(45);
    EXPECT_TRUE(Mgr().IsWaitingForRoom());
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 3);
    StandInView* view = MakeView(GuestBubbleEnum::AirPlane, carriers[0]);
    Bubbles().OnBubbleShow(view);
    Bubbles().OnBubbleClick(view);
    // Show, click and remove follow a bubble's life: the click counts it as collected and the
    // removal makes room.
    Bubbles().OnBubbleRemove(view);
    EXPECT_EQ(Bubbles().AirPlane().waitingGenBubbleNum, 1) << "exactly one added";
    EXPECT_EQ(Data().GetTheBubbleNumOfAirplaneToday(), 1);
    EXPECT_FALSE(Mgr().IsWaitingForRoom());
    EXPECT_TRUE(Mgr().IsDelayPending()) << "and a new delay runs";
    carriers[1]->Leave();
    EXPECT_EQ(Bubbles().AirPlane().waitingGenBubbleNum, 1) << "nothing waits for room now";
}

TEST_F(AirplaneBubblesTest, AFullDayAtStartUpShowsTheGatherBubble) {
    Boot();
    PassTutorial("airPlane");
    Collect(3);
    // The collections above recorded three calls of their own; with those cleared, the one left
    // must come from Init.
    services->side.clear();
    Mgr().Init();
    ASSERT_EQ(services->side.size(), 1u);
    EXPECT_EQ(services->side[0].bubble, game::IBubbleEventServices::AirplaneBubble);
    EXPECT_FALSE(services->side[0].isHide);
}

TEST_F(AirplaneBubblesTest, ALevelBeyondTheTableCountsAsNoRow) {
    Boot();
    game::EveryDayStorageDataHandler::Instance().SayData("TheLevelOfAirplaneToday", 9);
    // Five bubbles pay for the dearest event of the shipped day, so the refusal comes from the
    // missing row and not from the count.
    Collect(5);
    EXPECT_FALSE(Mgr().TryStartAirplaneEvent());
    EXPECT_FALSE(Data().CanStartEvent());
    EXPECT_EQ(Data().GetAirplaneBubbleDto().curLevelConfig, nullptr);
    EXPECT_EQ(Mgr().GetCurLevelConfig(), nullptr);
}

// The publicity event runs the same machinery with its own counters, gate and gather bubble.
TEST_F(AirplaneBubblesTest, PublicityBubblesCountWhateverTheGateAndTheCap) {
    Boot();
    auto& publicity = game::PublicityBubbleMgr::Instance();
    publicity.Init();
    EXPECT_FALSE(publicity.IsDelayPending()) << "closed before the bad-behaviour tutorial";
    for (int i = 0; i < 3; ++i) Bubbles().ShowPublicityBubble();
    publicity.ClickPublicityBubble({1, 1});
    // Only the click counts: the three bubbles shown add nothing, and the click counts although
    // the tutorial is not passed.
    EXPECT_EQ(game::PublicityBubbleDataHandler::Instance().GetTheBubbleNumOfPublicityToday(), 1);
    EXPECT_EQ(services->side.back().bubble, game::IBubbleEventServices::PublicityBubble);
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetTheBubbleNumOfAirplaneToday(), 0);
    PassTutorial("badBehaviour");
    game::EventMgr::Instance().badBehaviourTutorialComplete.Invoke();
    EXPECT_TRUE(publicity.IsDelayPending());
}

}  // namespace
}  // namespace events2_test
