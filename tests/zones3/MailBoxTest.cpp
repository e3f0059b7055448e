/*
 * Sets a praise value and a storage cap, lets the mailbox gather over game time and checks its
 * bubble, what a click hands over and which calls follow in which order. StartWith boots the park
 * and swaps in services that append to `calls`; gathering then begins only once the tutorial event
 * has been invoked. Small caps keep the fill easy to work out after one or two ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/events/EventMgr.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/mailbox/MailBoxServices.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

class MailBoxTest : public zones3test::ServiceZoneTest {
protected:
    void TearDown() override {
        // The installed functions capture this fixture, so they are removed before it is
        // destroyed.
        game::MailBoxServices::Install({});
        ServiceZoneTest::TearDown();
    }
    game::DeviceMailBox& Box() { return *game::DeviceMailBox::instance; }
    void StartWith(float praise, float cap) {
        BootPark();
        ASSERT_NE(game::DeviceMailBox::instance, nullptr);
        game::MailBoxServices::Install(
            {[this](bool window, eng::Vector3) { calls.push_back(window ? "rise+window" : "rise"); },
             [this] { calls.push_back("analytics"); }});
        game::GamePlayDataHandler::Instance().Storage().praiseValue = praise;
        auto* item = game::GamePropertyMgr::Instance().GetPropertyItem(game::parkObjIdEnum::MailBox,
                                                                       game::PropertyIdEnum::MaxStorePraiseValue);
        ASSERT_NE(item, nullptr);
        item->value = cap;
        Box().clickEvent.AddListener(eng::Delegate<>::Lambda(&Box(), "test", [this] { calls.push_back("click"); }));
    }
    // Height of the bar against its full height, so 1 means a full store.
    float Fill() const { return game::DeviceMailBox::instance->progressBarImg->size.y / game::DeviceMailBox::instance->originFillBubbleSize.y; }
    float Praise() const { return game::PraiseDataHandler::Instance().GetPraiseValue(); }
    float Store() const { return game::PraiseDataHandler::Instance().GetMailBoxPraiseValueStorage(); }

    std::vector<std::string> calls;
};

TEST_F(MailBoxTest, GathersOnlyAfterTheTutorialShowsItsBubbleAboveATenthAndHandsThePraiseOver) {
    // The shipped band of 75 gathers 0.8 a tick: a cap of 8 makes the first tick exactly a tenth.
    StartWith(75, 8);
    EXPECT_FALSE(Box().canGeneratePraiseValue);
    RunGameSeconds(30);
    EXPECT_FLOAT_EQ(Store(), 0);
    EXPECT_FALSE(Box().CanClick());

    game::EventMgr::Instance().badBehaviourTutorialComplete.Invoke();
    RunGameSeconds(15);
    // Compared exactly, because the fill has to sit right on the tenth: the refusal below then
    // shows that a tenth itself is not enough.
    EXPECT_EQ(Store() / 8, 0.1f);
    EXPECT_FALSE(Box().CanClick());
    RunGameSeconds(15);
    EXPECT_TRUE(Box().CanClick());
    // Two ticks of 0.8 make 1.6, and 1.6 / 8 is 0.2; the click then lifts praise from 75 to 76.6.
    EXPECT_NEAR(Fill(), 0.2f, 1e-5);

    Box().OnClick();
    EXPECT_NEAR(Praise(), 76.6f, 1e-4);
    EXPECT_FLOAT_EQ(Store(), 0);
    EXPECT_FALSE(Box().CanClick());
    EXPECT_EQ(calls, (std::vector<std::string>{"rise+window", "click", "analytics"}));
    EXPECT_TRUE(logs.Contains("点击前值:"));
    EXPECT_TRUE(logs.Contains("点击后值:"));
    calls.clear();
    // With the store empty a click does nothing, so not even the click event is raised.
    Box().OnClick();
    EXPECT_TRUE(calls.empty());
}

// One tick of 0.8 against a cap of 5 fills 0.16, enough for the bubble, yet is less than one whole
// point. The praise still moves, 90 to 90.8, while window, click event and analytics stay out.
TEST_F(MailBoxTest, ACollectionBelowOnePointIsHandedOverAndHidesTheBubbleWithoutPresentation) {
    StartWith(90, 5);
    game::EventMgr::Instance().badBehaviourTutorialComplete.Invoke();
    RunGameSeconds(15);
    EXPECT_NEAR(Fill(), 0.16f, 1e-5);
    ASSERT_TRUE(Box().CanClick());
    Box().OnClick();
    EXPECT_NEAR(Praise(), 90.8f, 1e-4);
    EXPECT_FLOAT_EQ(Store(), 0);
    EXPECT_FALSE(Box().CanClick());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
