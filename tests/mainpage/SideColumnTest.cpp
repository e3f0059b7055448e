/*
 * Checks the column of bubbles at the page's side, together with the airplane countdown, the
 * misbehaviour mark, the boost button and the star bubble. The vessel gives a shown bubble the
 * highest free slot and frees it on hiding; a test reads the slot from the bubble's height and
 * whether it is out from its body's x, 135 when out and 0 when back. HotSellQueries stands in for
 * the game's answers, so a test changes a field, then calls a show method or raises the event that
 * makes the page react. Hot sells reach the page both ways, as a query and as an event.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/ui/AirplaneButton.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/GatherButton.h"
#include "game/ui/IMainPageQueries.h"
#include "game/ui/ResidentAdButton.h"
#include "game/ui/StarBubble.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::DynamicBubbleType;
using Bubble = DynamicBubbleType;

// Adds the hot sell and sorting tutorial answers to the settable queries. The finger calls are
// only counted, so a test can tell one finger from two.
class HotSellQueries : public mainpage_test::SetQueries {
public:
    bool hotSell = false;
    bool sortTutorialDue = false;
    int fingersShown = 0;
    int fingersRemoved = 0;
    bool IsInHotSell() override { return hotSell; }
    bool ShouldShowBadBehaviourSortTutorial() override { return sortTutorialDue; }
    void ShowHintFingerOnMark(eng::Transform&) override { ++fingersShown; }
    void RemoveHintFingerOnMark() override { ++fingersRemoved; }
};

class SideColumnTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        BootPark();
        queries = std::make_shared<HotSellQueries>();
        // Installed after the boot and kept by the test as well, so fields changed later are what
        // the page reads.
        game::IMainPageQueries::Install(queries);
        column = game::DynamicBubbleVessel::instance;
        ASSERT_NE(column, nullptr);
    }
    // The type must have a bubble in the column: the result is used without a null check.
    game::BubbleButtonBase& Of(Bubble type) { return *column->GetBubbleObjByType(type); }
    float Y(Bubble type) { return dynamic_cast<eng::RectTransform&>(Of(type).transform()).anchoredPosition().y; }
    float BodyX(Bubble type) { return Of(type).body->anchoredPosition().x; }

    std::shared_ptr<HotSellQueries> queries;
    game::DynamicBubbleVessel* column = nullptr;
};

TEST_F(SideColumnTest, BubblesTakeTheHighestFreeSlot) {
    // With the last argument false the bubble stays until it is hidden; true sends it back by
    // itself after two seconds. No frame runs between these calls and the checks, so the body has
    // to be placed at once.
    column->SetBubbleOutView(Bubble::AirplaneButton, false, false);
    column->SetBubbleOutView(Bubble::PublicityBubble, false, false);
    EXPECT_FLOAT_EQ(Y(Bubble::AirplaneButton), 210);
    EXPECT_FLOAT_EQ(Y(Bubble::PublicityBubble), 70);
    EXPECT_FLOAT_EQ(BodyX(Bubble::PublicityBubble), 135);
    column->ManuallyHideBubbleByType(Bubble::AirplaneButton, false);
    EXPECT_FLOAT_EQ(BodyX(Bubble::AirplaneButton), 0);
    game::BadBehaviourExclamationMark::instance->Show();
    EXPECT_FLOAT_EQ(Y(Bubble::ExclamationMarks), 210) << "the freed top slot, above the publicity bubble";
    // Slots lie 140 apart from 210 downwards: 210 - 3 * 140 = -210.
    EXPECT_FLOAT_EQ(column->PlaceY(3), -210);
}

// The slot lines are written into one kept text: each says only its own show or hide, whatever came before it.
TEST_F(SideColumnTest, EachShowAndHideLogsItsOwnSlotLine) {
    // Booting may have logged slot lines of its own.
    logs.lines.clear();
    column->SetBubbleOutView(Bubble::AirplaneButton, false, false);
    column->SetBubbleOutView(Bubble::PublicityBubble, false, false);
    column->ManuallyHideBubbleByType(Bubble::AirplaneButton, false);
    column->SetBubbleOutView(Bubble::AirplaneButton, false, false);
    std::vector<std::string> slotLines;
    for (const auto& line : logs.lines)
        if (line.text.find("位置") != std::string::npos) slotLines.push_back(line.text);
    // The first number is the bubble, the one after the colon its slot. Hiding bubble 2 frees slot
    // 0 and leaves bubble 0 in slot 1, so bubble 2 gets slot 0 again.
    EXPECT_EQ(slotLines, (std::vector<std::string>{"2得到了位置:0 ", "0得到了位置:1 ", "尝试清除位置:0   被清除对象:2",
                                                   "2得到了位置:0 "}));
}

TEST_F(SideColumnTest, AGatherBubbleFillsTowardsTheDaysTarget) {
    queries->publicity = {2, 5};
    column->SetBubbleOutView(Bubble::PublicityBubble, true, true);
    Seconds(1.1f);
    auto& gather = dynamic_cast<game::GatherButton&>(Of(Bubble::PublicityBubble));
    // Both expected fills lie on 0.13 + 0.74 * gathered / target: 2 of 5 gives 0.13 + 0.296 =
    // 0.426, and 5 of 5 gives 0.87.
    EXPECT_NEAR(gather.pro->fillAmount, 0.426f, 1e-3);
    EXPECT_EQ(gather.proTxt->text, "<color=#7d6851>2 / 5</color>");
    queries->publicity = {5, 5};
    // Changing the queries alone moves nothing; this makes the bubble show the new count, which at
    // the target reads as a claim.
    gather.PlayBubbleView();
    Seconds(0.6f);
    EXPECT_NEAR(gather.pro->fillAmount, 0.87f, 1e-3);
    EXPECT_EQ(gather.proTxt->text, "<color=#6aa95a>Claim</color>");
    Tap(gather.body->gameObject());
    EXPECT_FLOAT_EQ(BodyX(Bubble::PublicityBubble), 135) << "no event to start: the tap changes nothing";
}

TEST_F(SideColumnTest, TimedShowsGoBackTwoSecondsAfterTheLast) {
    column->SetBubbleOutView(Bubble::AirplaneBubble, false, true);
    Seconds(1.5f);
    // Moves the return from 2 s to 1.5 + 2 = 3.5 s; the checks fall on either side, at 3.3 and 3.7
    // s.
    column->SetBubbleOutView(Bubble::AirplaneBubble, false, true);
    Seconds(1.8f);
    EXPECT_FLOAT_EQ(BodyX(Bubble::AirplaneBubble), 135) << "3.3 s: the second show still holds it";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(BodyX(Bubble::AirplaneBubble), 0);
    EXPECT_EQ(column->PlaceHolder(0), Bubble::None);
}

TEST_F(SideColumnTest, ATimedHideOvertakenByAManualHideDoesNothing) {
    column->SetBubbleOutView(Bubble::AirplaneBubble, false, true);
    Seconds(0.5f);
    column->ManuallyHideBubbleByType(Bubble::AirplaneBubble, false);
    // The airplane button takes the slot the bubble has just left. The bubble's timed hide was due
    // at 2 s and this test runs to 2.5 s, so a hide that still freed its old slot would throw out
    // the new holder.
    column->SetBubbleOutView(Bubble::AirplaneButton, false, false);
    EXPECT_EQ(column->PlaceHolder(0), Bubble::AirplaneButton);
    Seconds(2);
    EXPECT_EQ(column->PlaceHolder(0), Bubble::AirplaneButton) << "the old timed hide frees nothing";
    EXPECT_FLOAT_EQ(BodyX(Bubble::AirplaneButton), 135);
}

TEST_F(SideColumnTest, TheCountdownShowsTheFlightAndGoesWithTheAirplane) {
    column->SetBubbleOutView(Bubble::AirplaneButton, false, false);
    auto* countdown = game::AirplaneButton::instance;
    countdown->Init();
    EXPECT_EQ(countdown->restTimeText->text, "00:30");
    // A second Init while the countdown runs must leave it counting.
    countdown->Init();
    EXPECT_TRUE(countdown->IsCounting());
    Seconds(1.1f);
    EXPECT_EQ(countdown->restTimeText->text, "00:30") << "31.7 s less one: still 30 whole seconds";
    // The countdown has to notice this by itself at its next step: it stops, hides its text and
    // sends the bubble back.
    queries->airplaneGone = true;
    Seconds(1);
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_FLOAT_EQ(BodyX(Bubble::AirplaneButton), 0);
    EXPECT_FALSE(countdown->restTimeText->gameObject().activeSelf());
}

TEST_F(SideColumnTest, AHotSellHidesTheMarkUntilItsEndWhileAMisbehaviourWantsIt) {
    auto* mark = game::BadBehaviourExclamationMark::instance;
    mark->Show();
    game::EventMgr::Instance().hotSellStateChange.Invoke(true);
    EXPECT_FLOAT_EQ(BodyX(Bubble::ExclamationMarks), 0);
    game::EventMgr::Instance().hotSellStateChange.Invoke(false);
    EXPECT_FLOAT_EQ(BodyX(Bubble::ExclamationMarks), 135);
    mark->Hide();
    // The mark was hidden before this hot sell, so the end of the sale must not bring it back,
    // unlike the first round.
    game::EventMgr::Instance().hotSellStateChange.Invoke(true);
    game::EventMgr::Instance().hotSellStateChange.Invoke(false);
    EXPECT_FLOAT_EQ(BodyX(Bubble::ExclamationMarks), 0);
}

TEST_F(SideColumnTest, TheSortingTutorialPointsAFingerAtAMarkThatWasHidden) {
    auto* mark = game::BadBehaviourExclamationMark::instance;
    queries->sortTutorialDue = true;
    // The mark is shown while its object is inactive, so the wait for the finger has to survive
    // until the object is active again. The second Show must neither restart the wait nor add
    // another finger.
    mark->gameObject().SetActive(false);
    mark->Show();
    mark->Show();
    mark->gameObject().SetActive(true);
    Seconds(4.8f);
    EXPECT_EQ(queries->fingersShown, 0);
    // 5.2 s in all, just past the 5 s wait; the check before fell at 4.8 s.
    Seconds(0.4f);
    EXPECT_EQ(queries->fingersShown, 1) << "one finger, 5 s after the first show";
    mark->Hide();
    EXPECT_EQ(queries->fingersRemoved, 1);
}

// One state of the boost and what the button shows for it: remain is in seconds, badge is the name
// of the sprite, and light also decides the pulse, which runs only while the light is off.
struct BoostCase {
    int level;
    int remain;
    const char* badge;
    const char* time;
    bool light;
};

TEST_F(SideColumnTest, TheBoostButtonShowsTheRunningBoostOrInvitesToOne) {
    auto* button = game::ResidentAdButton::instance;
    ASSERT_NE(button, nullptr);
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    // 539 s is 8 min 59 s and 3725 s is 1 h 2 min 5 s. Level 9 still counts down with its light
    // on, but gets the same X200% badge as no boost at all.
    for (const BoostCase c : {BoostCase{2, 539, "X250%", "00:08:59", true}, BoostCase{0, 0, "X200%", "", false},
                              BoostCase{9, 3725, "X200%", "01:02:05", true}}) {
        park.adProfitLevel = c.level;
        park.adProfitStartTime = game::DateUtil::GetTimestamp();
        park.adProfitEndTime = park.adProfitStartTime + c.remain;
        button->UpdateShow();
        RunFrames(2);
        ASSERT_NE(button->multipleValueImage->sprite, nullptr);
        EXPECT_EQ(button->multipleValueImage->sprite->name, c.badge) << c.level;
        EXPECT_EQ(button->restTimeText->text, c.time) << c.level;
        EXPECT_EQ(button->light->gameObject().activeSelf(), c.light) << c.level;
        EXPECT_EQ(button->IsPulsing(), !c.light) << c.level;
    }
    EXPECT_TRUE(logs.Contains("获取常驻广告配置失败"));
    // A boost start while a refresh runs keeps one refresh.
    button->OnResidentAdProfitStart();
    button->OnResidentAdProfitStart();
    // One end has to stop the refresh after two starts; a second refresh left running would show
    // here.
    button->OnResidentAdProfitEnd();
    EXPECT_FALSE(button->IsRefreshing());
}

TEST_F(SideColumnTest, AStarBubbleWantedDuringAHotSellComesBackAfterIt) {
    auto* star = game::StarBubble::instance;
    ASSERT_NE(star, nullptr);
    queries->hotSell = true;
    star->ShowBubble();
    EXPECT_FALSE(star->openWindowButton->gameObject().activeSelf());
    // The query changes before the event goes out, so a bubble that asks again on the event
    // already hears that the sale is over.
    queries->hotSell = false;
    game::EventMgr::Instance().hotSellStateChange.Invoke(false);
    EXPECT_TRUE(star->openWindowButton->gameObject().activeSelf());
    Tap(star->openWindowButton->gameObject());
    EXPECT_FALSE(star->openWindowButton->gameObject().activeSelf()) << "the tap opens the ad window and hides it";
    EXPECT_TRUE(logs.Contains("AddStarByAdWindow"));
}

}  // namespace
