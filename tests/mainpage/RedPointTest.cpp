/*
 * Builds small trees of red dots on a booted main page and checks how light travels from a child
 * to its parent. A dot names its own position and its father's; it can be looked up after one
 * frame, and its first check follows within 0.3 s, which is why tests wait that long before they
 * raise events. Show and clear events address a position, not an object, so a test needs a dot's
 * pointer only to read its state. The last test looks at the page's own dots instead.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/events/EventMgr.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointMgr.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::RedPoint;
using game::RedPointPos;
using Pos = RedPointPos;

// Dots of the illustrated-book positions (their scene buttons are hidden for this player, so the tree is the
// test's own), lit and cleared by the events the game raises.
class RedPointTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        BootPark();
    }
    RedPoint* Dot(Pos pos, Pos father) {
        auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Dot", &game::GameUI::instance->transform());
        auto* img = eng::GameObject::CreateWith<eng::RectTransform>("Img", &go->transform())->AddComponent<eng::Image>();
        auto* dot = go->AddComponent<RedPoint>();
        // Both positions are set before any frame runs, so they are in place when the dot
        // registers.
        dot->redPointPos = pos;
        dot->fatherPointPos = father;
        // The image sits on a child object of its own, so it can be switched off while the dot's
        // object stays active and goes on answering events.
        dot->redPointImg = eng::Ref<eng::Image>(img);
        return dot;
    }
    static void Raise(Pos pos, bool show) {
        auto& events = game::EventMgr::Instance();
        (show ? events.RedPointShowEvent : events.RedPointClearEvent).Invoke(pos);
    }
    // Counts every such error since the log began, so a test that wants the errors of one step
    // compares with an earlier count.
    int LoopErrors() const {
        int n = 0;
        for (const auto& l : logs.lines) n += l.level == eng::LogLevel::Error && l.text.find("loops back") != std::string::npos;
        return n;
    }
};

TEST_F(RedPointTest, AChildThatRegistersFirstStillLightsItsParent) {
    RedPoint* child = Dot(Pos::IllustratedBookSnowSculpture, Pos::IllustratedBookMainPageButton);
    // This frame registers the child while its father does not exist yet; the link has to be made
    // once the parent turns up.
    RunFrames(1);
    RedPoint* parent = Dot(Pos::IllustratedBookMainPageButton, Pos::None);
    Seconds(0.3f);
    EXPECT_EQ(parent->GetSubPointPosList(), std::vector<Pos>{Pos::IllustratedBookSnowSculpture});
    Raise(Pos::IllustratedBookSnowSculpture, true);
    EXPECT_TRUE(child->IsShowNow());
    EXPECT_TRUE(parent->IsShowNow());
    EXPECT_TRUE(parent->redPointImg->gameObject().activeSelf());
}

TEST_F(RedPointTest, AParentStaysLitUntilItsLastChildClears) {
    RedPoint* parent = Dot(Pos::IllustratedBookMainPageButton, Pos::None);
    Dot(Pos::IllustratedBookSnowSculpture, Pos::IllustratedBookMainPageButton);
    Dot(Pos::IllustratedBookCanOpenSnowSculptureChest, Pos::IllustratedBookMainPageButton);
    Seconds(0.3f);
    Raise(Pos::IllustratedBookSnowSculpture, true);
    Raise(Pos::IllustratedBookCanOpenSnowSculptureChest, true);
    // Clears one of two lit children: the parent may go dark only when no child is lit, so it has
    // to look at the other one.
    Raise(Pos::IllustratedBookSnowSculpture, false);
    EXPECT_TRUE(parent->IsShowNow());
    Raise(Pos::IllustratedBookCanOpenSnowSculptureChest, false);
    EXPECT_FALSE(parent->IsShowNow());
    EXPECT_FALSE(parent->redPointImg->gameObject().activeSelf());
}

TEST_F(RedPointTest, MovingADotToANewParentRelinksIt) {
    RedPoint* parent = Dot(Pos::IllustratedBookMainPageButton, Pos::None);
    RedPoint* child = Dot(Pos::IllustratedBookSnowSculpture, Pos::None);
    Seconds(0.3f);
    game::RedPointMgr::Instance().ChangeFatherOfRedPoint(Pos::IllustratedBookSnowSculpture,
                                                        Pos::IllustratedBookMainPageButton);
    EXPECT_EQ(child->fatherPointPos, Pos::IllustratedBookMainPageButton);
    EXPECT_EQ(parent->GetSubPointPosList(), std::vector<Pos>{Pos::IllustratedBookSnowSculpture});
    // Moving to None has to take the child out of the old parent's list too, or that parent would
    // go on counting a dot that is no longer its child.
    game::RedPointMgr::Instance().ChangeFatherOfRedPoint(Pos::IllustratedBookSnowSculpture, Pos::None);
    EXPECT_TRUE(parent->GetSubPointPosList().empty());
}

TEST_F(RedPointTest, ATreeThatLoopsStopsItsWalksWithAnError) {
    RedPoint* a = Dot(Pos::IllustratedBookSnowSculpture, Pos::IllustratedBookCanOpenSnowSculptureChest);
    RedPoint* b = Dot(Pos::IllustratedBookCanOpenSnowSculptureChest, Pos::IllustratedBookSnowSculpture);
    Seconds(0.3f);  // both first checks walk the loop
    // Each of the two dots names the other as its father, so a walk from either comes back to its
    // start and logs one error: two checks, two errors.
    const int afterChecks = LoopErrors();
    EXPECT_EQ(afterChecks, 2);
    // One event makes one walk: it lights the first dot and its father, then meets the first again
    // and stops, for a third error in all.
    Raise(Pos::IllustratedBookSnowSculpture, true);
    EXPECT_TRUE(a->IsShowNow());
    EXPECT_TRUE(b->IsShowNow());
    EXPECT_EQ(LoopErrors(), afterChecks + 1);
}

TEST_F(RedPointTest, ADotGoneBeforeItsFirstCheckIsSkippedAndLogsOut) {
    RedPoint* dot = Dot(Pos::IllustratedBookSnowSculpture, Pos::None);
    RunFrames(1);
    EXPECT_NE(game::RedPointMgr::Instance().FindRedPointByRedPointPos(Pos::IllustratedBookSnowSculpture), nullptr);
    // One frame has registered the dot, but its delayed check is still to come. When that falls
    // due the object is gone, which must raise no exception, and the position must no longer be
    // found.
    eng::Object::Destroy(&dot->gameObject());
    Seconds(0.3f);
    EXPECT_EQ(game::RedPointMgr::Instance().FindRedPointByRedPointPos(Pos::IllustratedBookSnowSculpture), nullptr);
    EXPECT_EQ(logs.Count(eng::LogLevel::Exception), 0);
}

TEST_F(RedPointTest, TheHuntsFreeStartsLightTheMoreButtonAndTheOrderDotStaysDark) {
    auto& mgr = game::RedPointMgr::Instance();
    // No event is raised here: booting the park alone has to light the hunt's dot and, through it,
    // the button that is its father.
    EXPECT_TRUE(mgr.FindRedPointByRedPointPos(Pos::HaveFreeTreasureHuntTimes)->IsShowNow());
    EXPECT_TRUE(mgr.FindRedPointByRedPointPos(Pos::MainPageMoreButton)->IsShowNow());
    EXPECT_FALSE(mgr.FindRedPointByRedPointPos(Pos::OrderComplete)->IsShowNow());
    EXPECT_EQ(mgr.FindRedPointByRedPointPos(Pos::OrderComplete)->fatherPointPos, Pos::None) << "the bottom slot's dot";
    EXPECT_EQ(mgr.FindRedPointByRedPointPos(Pos::HaveFreeTreasureHuntTimes)->fatherPointPos, Pos::MainPageMoreButton);
}

}  // namespace
