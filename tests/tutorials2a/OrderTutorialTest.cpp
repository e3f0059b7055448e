#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/records/MaterialZoneIdEnum.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemItem.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "tests/tutorial/MissingAssets.h"
#include "tests/tutorials2a/FeatureTutorialFixture.h"

namespace {

using Strings = std::vector<std::string>;
using tutorials2a_test::FeatureTutorialTest;

class OrderTutorialTest : public FeatureTutorialTest {
protected:
    // Material gathering passed and its first site open, as the order board needs.
    void BootBeforeTheBoard(bool draw) {
        Strings passed = EarlierTutorials();
        passed.push_back("materialGather");
        BootWith(passed, draw);
        auto& items = game::ItemDataHandler::Instance();
        items.GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(149);
        auto& materials = game::MaterialDataHandler::Instance();
        ASSERT_TRUE(materials.TryUnlockMaterialSystem().result);
        ASSERT_TRUE(materials.TryUnlockMaterialZone(game::MaterialZoneIdEnum::GlacierForest).result);
        Seconds(1);
    }
    static game::OrderSystemWindow* Window() {
        for (auto* w : eng::GameObject::FindObjectsOfType<game::OrderSystemWindow>()) return w;
        return nullptr;
    }
    static bool IsLifted(const eng::GameObject& go) {
        return go.transform().parent() == &Overlay().fixSortingOrderUIContainer.Get()->transform();
    }
    static eng::Vector2 Size(const eng::Ref<eng::RectTransform>& strip) { return strip.Get()->sizeDelta(); }
    // From the board's opening through the first three steps to the tap on the office, as a player taps them.
    void ReachTheOfficeTap() {
        ReachExpFrom(149);
        ASSERT_TRUE(WaitForWord("tutorialOrder1", 20));
        TapScreenCentre();
        ASSERT_TRUE(WaitForWord("tutorialOrder2", 5));
        TapScreenCentre();
        ASSERT_TRUE(WaitForWord("tutorialOrder3", 6));
        TapInPark(game::OrderSystemZone::instance->transform().position());
    }
    // The "tap anywhere" of a tap step, off the lifted object: the board lays its tiles out at random, so the middle
    // of the screen may lie on the lifted tile, which takes its own taps.
    void TapOff(eng::GameObject& lifted) {
        eng::Vector3 corners[4];
        static_cast<eng::RectTransform&>(lifted.transform()).GetWorldCorners(corners);
        const eng::Vector3 a = eng::Camera::main()->WorldToScreenPoint(corners[0]);
        const eng::Vector3 b = eng::Camera::main()->WorldToScreenPoint(corners[2]);
        auto on = [&](eng::Vector2 p) {
            return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
                   p.y <= std::max(a.y, b.y);
        };
        for (eng::Vector2 at : {eng::Vector2{375, 667}, eng::Vector2{375, 1200}, eng::Vector2{375, 130}})
            if (!on(at)) return TapScreen(at);
        ADD_FAILURE() << "the lifted object covers the screen";
    }
};

// Experience 149 -> 150 opens the order board; the tutorial runs on the shipped office and window, tapped like a
// player, the office through the hole of the mask.
TEST_P(OrderTutorialTest, ShowsTheOfficeOneTileAndTheOrderButton) {
    BootBeforeTheBoard(true);
    ReachExpFrom(149);
    ASSERT_TRUE(game::OrderSystemDataHandler::Instance().IsUnlockOrderSystem());
    const int finished = game::OrderSystemDataHandler::Instance().GetOrderFinishedTimes();

    ASSERT_TRUE(WaitForWord("tutorialOrder1", 20));
    Picture("order", "word1");
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord("tutorialOrder2", 5));
    EXPECT_TRUE(FingerShown());
    Picture("order", "office");
    TapScreenCentre();
    const double tapped = reports->TimeOf("TutorialOrder2");

    // Step 3 after the office's 5 s unlock: a dimming mask that lets taps through a 350 x 350 hole at the office.
    ASSERT_TRUE(WaitForWord("tutorialOrder3", 6));
    EXPECT_NEAR(eng::Time::time - tapped, 5, 0.05);
    game::OrderSystemZone* office = game::OrderSystemZone::instance;
    const eng::Vector2 at = game::TutorialSeams::MainPage().WorldToLocalPos(office->transform().position());
    const float half = game::TutorialSeams::MainPage().ScreenHeight() / 2;
    game::TutorialOverlay& o = Overlay();
    EXPECT_NEAR(Size(o.leftClickMask).x, 375 + at.x - 175, 0.5);
    EXPECT_NEAR(Size(o.rightClickMask).x, 375 - at.x - 175, 0.5);
    EXPECT_NEAR(Size(o.upClickMask).y, half - at.y - 175, 0.5);
    EXPECT_NEAR(Size(o.downClickMask).y, half + at.y - 175, 0.5);
    EXPECT_TRUE(o.IsMaskShown());
    Picture("order", "hole");
    // Outside the hole the strips take the tap; on the office it opens the board.
    TapScreen({20, 20});
    Seconds(1);
    EXPECT_EQ(Window(), nullptr);
    TapInPark(office->transform().position());
    ASSERT_TRUE(WaitForWord("tutorialOrder4", 3));
    game::OrderSystemWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(FingerShown());

    // Step 4: one tile lifted; the tap anywhere selects it for the player.
    eng::Transform& lifted = o.fixSortingOrderUIContainer.Get()->transform();
    ASSERT_EQ(lifted.childCount(), 1u);
    auto* tile = lifted.GetChild(0)->gameObject().GetComponent<game::OrderSystemItem>();
    ASSERT_NE(tile, nullptr);
    Picture("order", "tile");
    TapOff(tile->gameObject());
    EXPECT_EQ(window->particularsMgr->data.id, tile->data.id);
    EXPECT_FALSE(IsLifted(tile->gameObject()));

    ASSERT_EQ(Word(), Text("tutorialOrder5"));
    EXPECT_TRUE(IsLifted(window->particularsMgr->gameObject()));
    Picture("order", "details");
    TapScreenCentre();

    // Step 6: only the exit button closes the window.
    ASSERT_EQ(Word(), Text("tutorialOrder6"));
    EXPECT_TRUE(IsLifted(window->exitBtn->gameObject()));
    TapScreenCentre();
    EXPECT_EQ(Word(), Text("tutorialOrder6"));
    Picture("order", "exit");
    TapOn(window->exitBtn->gameObject());
    RunFrames(2);

    ASSERT_EQ(Word(), Text("tutorialOrder7"));
    eng::Button* orderBtn = game::RightBottomButtonMgr::instance->GetOrderBtnForTutorial()->GetBtn();
    EXPECT_TRUE(IsLifted(orderBtn->gameObject()));
    Picture("order", "button");
    TapScreenCentre();
    EXPECT_FALSE(IsLifted(orderBtn->gameObject()));
    Seconds(1);

    EXPECT_FALSE(Running());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(reports->events, (Strings{"TutorialOrder0", "TutorialOrder1", "TutorialOrder2", "TutorialOrder3",
                                        "TutorialOrder4", "TutorialOrder5", "TutorialOrder6", "TutorialOrder7"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 9 Order"}));
    EXPECT_EQ(Passed().back(), "Order");
    EXPECT_EQ(game::OrderSystemDataHandler::Instance().GetOrderFinishedTimes(), finished);
    EXPECT_FALSE(o.IsMaskShown());
    EXPECT_EQ(o.LiftedCount(), 0u);
}

// The order window has no template in this install: the office tap's open is reported as failed, and the tutorial
// goes on where the window's exit would, to the order button, instead of waiting under its invisible mask.
TEST_P(OrderTutorialTest, AnOrderWindowThatCannotOpenGoesOnToTheOrderButton) {
    BootBeforeTheBoard(true);
    tutorial_test::MissingAssets missing({"WindowPrefab/OrderSystemWindow.prefab"});
    ReachTheOfficeTap();
    ASSERT_TRUE(WaitForWord("tutorialOrder7", 3));
    EXPECT_TRUE(Logged("tutorial Order: the window OrderSystemWindow did not open"));
    EXPECT_EQ(Window(), nullptr);
    eng::Button* orderBtn = game::RightBottomButtonMgr::instance->GetOrderBtnForTutorial()->GetBtn();
    EXPECT_TRUE(IsLifted(orderBtn->gameObject()));
    Picture("order", "noWindow-button");
    TapScreenCentre();
    Seconds(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(reports->events, (Strings{"TutorialOrder0", "TutorialOrder1", "TutorialOrder2", "TutorialOrder3",
                                        "TutorialOrder7"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 9 Order"}));
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
}

// A tap on a lifted object of a tap-anywhere step is that step's tap: the tile does not take it as its own, the
// order button opens nothing, and no second tap is needed.
TEST_P(OrderTutorialTest, ATapOnTheLiftedTileOrButtonIsTheStepsTap) {
    BootBeforeTheBoard(false);
    ReachTheOfficeTap();
    ASSERT_TRUE(WaitForWord("tutorialOrder4", 3));
    game::OrderSystemWindow* window = Window();
    ASSERT_NE(window, nullptr);
    eng::Transform& lifted = Overlay().fixSortingOrderUIContainer.Get()->transform();
    ASSERT_EQ(lifted.childCount(), 1u);
    auto* tile = lifted.GetChild(0)->gameObject().GetComponent<game::OrderSystemItem>();
    ASSERT_NE(tile, nullptr);
    TapOn(tile->gameObject());
    RunFrames(2);
    EXPECT_EQ(Word(), Text("tutorialOrder5"));
    EXPECT_FALSE(IsLifted(tile->gameObject()));
    EXPECT_EQ(window->particularsMgr->data.id, tile->data.id);
    TapScreenCentre();
    ASSERT_EQ(Word(), Text("tutorialOrder6"));
    TapOn(window->exitBtn->gameObject());
    RunFrames(2);
    ASSERT_EQ(Word(), Text("tutorialOrder7"));
    eng::Button* orderBtn = game::RightBottomButtonMgr::instance->GetOrderBtnForTutorial()->GetBtn();
    TapOn(orderBtn->gameObject());
    Seconds(2);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Window(), nullptr) << "the tap was the step's, not the button's";
    EXPECT_FALSE(IsLifted(orderBtn->gameObject()));
    EXPECT_EQ(reports->events.back(), "TutorialOrder7");
    // Back in its place the button takes its taps again.
    TapOn(orderBtn->gameObject());
    Seconds(2);
    EXPECT_NE(Window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrderTutorialTest,
                         ::testing::Values(tutorials2a_test::Language{game::LanguageEnum::en, "en"},
                                           tutorials2a_test::Language{game::LanguageEnum::cn, "cn"}),
                         tutorials2a_test::LanguageName);

}  // namespace
