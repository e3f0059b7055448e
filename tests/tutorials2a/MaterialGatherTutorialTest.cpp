#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/records/MaterialZoneIdEnum.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/materials/GatherMaterialItem.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "tests/tutorials2a/FeatureTutorialFixture.h"

namespace {

using Strings = std::vector<std::string>;
using tutorials2a_test::FeatureTutorialTest;

class MaterialGatherTutorialTest : public FeatureTutorialTest {
protected:
    static game::GatherMaterialWindow* Window() {
        for (auto* w : eng::GameObject::FindObjectsOfType<game::GatherMaterialWindow>()) return w;
        return nullptr;
    }
    static eng::Transform& Lifted() { return Overlay().fixSortingOrderUIContainer.Get()->transform(); }
    static bool IsLifted(const eng::GameObject& go) { return go.transform().parent() == &Lifted(); }
};

// Experience 139 -> 140 opens material gathering; the tutorial runs on the shipped park and windows. The player
// taps nothing in step 2, which goes on by itself after 10 s; the rest is tapped like a player.
TEST_P(MaterialGatherTutorialTest, LeadsThroughOneGatheringWhenStep2IsLeftAlone) {
    BootWith(EarlierTutorials(), true);
    ReachExpFrom(139);
    ASSERT_TRUE(game::MaterialDataHandler::Instance().IsUnlockMaterialSystem());
    const double before = Amount(51000);

    // Step 1: the material button lifted over the dimmed page.
    ASSERT_TRUE(WaitForWord("tutorialMaterialGather1", 20));
    eng::Button* materialBtn = game::RightBottomButtonMgr::instance->GetMaterialBtnForTutorial()->GetBtn();
    EXPECT_TRUE(IsLifted(materialBtn->gameObject()));
    EXPECT_TRUE(Running());
    Picture("material", "button");
    TapScreenCentre();
    EXPECT_FALSE(IsLifted(materialBtn->gameObject()));

    // Step 2: the locked site under the finger; nobody taps.
    ASSERT_TRUE(WaitForWord("tutorialMaterialGather2", 5));
    EXPECT_TRUE(FingerShown());
    Picture("material", "site");
    const double step2 = reports->TimeOf("DebugTag_21");
    ASSERT_GT(step2, 0);
    game::GatherMaterialArchitecture* site =
        game::MaterialGatherMgr::instance->GetArchitectureByType(game::MaterialZoneIdEnum::GlacierForest);
    ASSERT_FALSE(site->isUnLock);
    ASSERT_TRUE(RunUntil([&] { return reports->TimeOf("DebugTag_20") > 0; }, 11));
    EXPECT_NEAR(reports->TimeOf("DebugTag_20") - step2, 10, 0.05);
    // The fallback tapped as the player would: the site unlocked itself, then opened its window.
    EXPECT_TRUE(site->isUnLock);
    EXPECT_FALSE(WordShown());
    ASSERT_TRUE(WaitForWord("tutorialMaterialGather3", 12));
    game::GatherMaterialWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsLifted(window->gmpMgr->gameObject()));
    Picture("material", "board");
    TapScreenCentre();

    // Step 4: the first material lifted; a tap elsewhere does nothing, a tap on it starts its gathering.
    ASSERT_TRUE(WaitForWord("tutorialMaterialGather4", 1));
    game::GatherMaterialItem* first = window->GetFirstMaterialItemForTutorial();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsLifted(first->gameObject()));
    Picture("material", "entry");
    TapScreenCentre();
    EXPECT_EQ(Word(), Text("tutorialMaterialGather4"));
    TapOn(first->btn->gameObject());
    RunFrames(3);

    // Step 5: the free speed-up finishes the gathering; step 6: the collect button.
    ASSERT_EQ(Word(), Text("tutorialMaterialGather5"));
    const float quickY = Overlay().LocalPosOfUi(window->freeQuickBtn->gameObject()).y;
    EXPECT_TRUE(IsLifted(window->freeQuickBtn->gameObject()));
    Picture("material", "freeQuick");
    TapOn(window->freeQuickBtn->gameObject());
    RunFrames(3);
    ASSERT_EQ(Word(), Text("tutorialMaterialGather6"));
    // The word stays at the speed-up button's height while the finger points at the collect button.
    EXPECT_NEAR(Overlay().wordContainer->transform().localPosition().y, quickY + 200, 0.5);
    EXPECT_TRUE(IsLifted(window->gainBtn->gameObject()));
    Picture("material", "gain");
    TapOn(window->gainBtn->gameObject());
    RunFrames(3);
    EXPECT_NEAR(Amount(51000), before + 1, 1e-9);

    ASSERT_TRUE(WaitForWord("tutorialMaterialGather7", 1));
    TapScreenCentre();
    EXPECT_FALSE(Running());
    EXPECT_EQ(reports->events,
              (Strings{"TutorialMaterialGather0", "TutorialMaterialGather1", "DebugTag_21", "DebugTag_22",
                       "DebugTag_20", "TutorialMaterialGather2", "TutorialMaterialGather3", "TutorialMaterialGather4",
                       "TutorialMaterialGather5", "TutorialMaterialGather6", "TutorialMaterialGather7"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 8 materialGather"}));
    EXPECT_EQ(Passed().back(), "materialGather");
    EXPECT_FALSE(Overlay().IsMaskShown());
    EXPECT_EQ(Overlay().LiftedCount(), 0u);
    // The window stays open after the tutorial.
    EXPECT_NE(Window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, MaterialGatherTutorialTest,
                         ::testing::Values(tutorials2a_test::Language{game::LanguageEnum::en, "en"},
                                           tutorials2a_test::Language{game::LanguageEnum::cn, "cn"}),
                         tutorials2a_test::LanguageName);

}  // namespace
