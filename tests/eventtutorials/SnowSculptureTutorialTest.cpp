#include <gtest/gtest.h>

#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowAreaPage.h"
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/RightBottomButtonType.h"
#include "tests/eventtutorials/EventTutorialFixture.h"

namespace eventtutorials_test {
namespace {

using Strings = std::vector<std::string>;
using game::parkObjIdEnum;

constexpr int kCard = 52800;
constexpr int kSculpture = 53101;

// The sculpture tutorial on the shipped game, started by the hall's unlock (experience 420, the ice zone open).
class SnowSculptureTutorialTest : public EventTutorialTest {
protected:
    // The hall bought as the player would once its conditions are met; `shownBefore` is a sculpture the collection
    // already holds, so the first base shows it.
    void BootAndOpenTheHall(int shownBefore = -1) {
        BootBefore("snowSculpture", 420);
        game::ZoneDataHandler::Instance().GetZoneStorage(static_cast<parkObjIdEnum>(10007), true)->isUnlock = true;
        if (shownBefore != -1)
            game::SnowSculptureDataHandler::Instance().GetSnowSculptureStorageModelById(shownBefore)->isUnlocked = true;
        game::ItemDataHandler::Instance().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(1500000)));
        cards = ItemNum(kCard);
        sculptures = ItemNum(kSculpture);
        UnlockTheHallInTheUpgradeWindow();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WaitForWord(Text("tutorialSnowSculpture1"), 10));
        base = game::SnowSculptureZoneMgr::instance->GetSnowSculptureBaseById(34140);
        ASSERT_NE(base, nullptr);
    }
    // Upgrade button, zone tab, the hall's unlock button; the unlock presentation, its congratulation closed.
    void UnlockTheHallInTheUpgradeWindow() {
        eng::Button* upgrade = game::TutorialSeams::Get<game::ITutorialUpgradeWindows>().UpgradeButton();
        ASSERT_NE(upgrade, nullptr);
        TapOn(upgrade->gameObject());
        ASSERT_TRUE(RunUntil([] { return Showing<game::UpgradeWindow>() != nullptr; }, 3));
        Seconds(0.5f);
        game::UpgradeWindow* window = Showing<game::UpgradeWindow>();
        TapOn(window->GetSelectZoneTagBtnForTutorial()->gameObject());
        Seconds(0.5f);
        game::UpgradeWindowAreaPageScrollerItem* row =
            window->GetAreaPage()->GetItemByZoneId(parkObjIdEnum::SnowSculptureZone);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->unlockButton.Get()->gameObject().activeInHierarchy());
        // The row's own tap handler; the row may sit below the list's visible part.
        row->unlockButton.Get()->onClick.Invoke();
        ASSERT_TRUE(RunUntil([] { return Showing<game::CongratulateUnlockZoneWindow>() != nullptr; }, 15));
        EXPECT_FALSE(Running()) << "the tutorial waits for the presentation";
        Seconds(1);
        // Its mask closes it, beside the content.
        TapScreen({30, 30});
    }
    static game::SnowSculptureStorageModel& Collected(int id) {
        return *game::SnowSculptureDataHandler::Instance().GetSnowSculptureStorageModelById(id);
    }
    static bool BookButtonShown() {
        auto& list = game::RightBottomButtonMgr::instance->rightBottomButtonList;
        const auto index = static_cast<size_t>(game::RightBottomButtonType::IllustratedBook);
        return index < list.size() && list[index] && list[index]->gameObject().activeInHierarchy();
    }
    // Words 5 and 6 over the base that now shows the gift, then the end.
    void LastTwoWords() {
        ASSERT_TRUE(WaitForWord(Text("tutorialSnowSculpture5"), 5));
        EXPECT_TRUE(Collected(kSculpture).isUnlocked);
        EXPECT_EQ(Collected(kSculpture).level, 1);
        EXPECT_NEAR(ItemNum(kSculpture), sculptures, 1e-9) << "the gift is applied, none left over";
        EXPECT_NEAR(ItemNum(kCard), cards + 1, 1e-9);
        TapScreen();
        EXPECT_EQ(Word(), Text("tutorialSnowSculpture6"));
        TapScreen();
        EXPECT_FALSE(Running());
        // The button group gives way to the illustrated book's reveal and comes back with it.
        eng::GameObject& group = game::RightBottomButtonMgr::instance->gameObject();
        EXPECT_TRUE(RunUntil([&] { return !group.activeSelf(); }, 3)) << "the reveal starts";
        EXPECT_TRUE(RunUntil([&] { return group.activeSelf(); }, 5));
        EXPECT_TRUE(BookButtonShown());
        EXPECT_NEAR(ItemNum(kCard), cards + 1, 1e-9) << "the card is kept";
        EXPECT_EQ(reports->sdk, (Strings{"start", "complete 11 snowSculpture"}));
        EXPECT_EQ(std::count(Passed().begin(), Passed().end(), "snowSculpture"), 1);
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
    }

    // A base whose tap opens nothing: no hole, no window, straight on to the gift on the base.
    void WindowStepsSkipped() {
        EXPECT_FALSE(Overlay().clickMaskParent.Get()->activeSelf());
        LastTwoWords();
        EXPECT_EQ(Showing<game::GoTreasureHuntWindow>(), nullptr);
        EXPECT_EQ(reports->events,
                  (Strings{"TutorialSnowSculpture1", "TutorialSnowSculpture6", "TutorialSnowSculpture7"}));
    }

    game::SnowSculptureBaseDevice* base = nullptr;
    double cards = 0;
    double sculptures = 0;
};

TEST_P(SnowSculptureTutorialTest, TheBaseOpensTheHuntWindowAndTheGiftsEndOnTheBase) {
    BootAndOpenTheHall();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(base->curSnowSculptureId, -1);
    TapScreen();
    // The base tapped through its hole; a tap beside the hole reaches nothing.
    EXPECT_EQ(Word(), Text("tutorialSnowSculpture2"));
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(Overlay().clickMaskParent.Get()->activeSelf());
    Picture("sculpture-pedestal");
    TapScreen({40, 1300});
    RunFrames(30);
    EXPECT_EQ(Showing<game::GoTreasureHuntWindow>(), nullptr);
    TapWorld(base->transform().position());

    ASSERT_TRUE(WaitForWord(Text("tutorialSnowSculpture3"), 3));
    auto* window = Showing<game::GoTreasureHuntWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Overlay().clickMaskParent.Get()->activeSelf());
    EXPECT_NEAR(ItemNum(kCard), cards, 1e-9);
    TapScreen();
    // The card is there before its button is shown.
    EXPECT_EQ(Word(), Text("tutorialSnowSculpture4"));
    EXPECT_NEAR(ItemNum(kCard), cards + 1, 1e-9);
    EXPECT_TRUE(window->funcGoBtn.Get()->gameObject().activeSelf());
    Picture("sculpture-card");
    TapScreen();
    EXPECT_TRUE(FingerShown());
    TapScreen();
    EXPECT_NE(Showing<game::GoTreasureHuntWindow>(), nullptr) << "only the close button closes it";
    TapOn(window->closeBtn.Get()->gameObject());
    RunFrames(40);
    EXPECT_EQ(Showing<game::GoTreasureHuntWindow>(), nullptr);

    LastTwoWords();
    EXPECT_EQ(base->curSnowSculptureId, kSculpture);
    Picture("sculpture-shown");
    EXPECT_EQ(reports->events, (Strings{"TutorialSnowSculpture1", "TutorialSnowSculpture2", "TutorialSnowSculpture3",
                                        "TutorialSnowSculpture4", "TutorialSnowSculpture5", "TutorialSnowSculpture6",
                                        "TutorialSnowSculpture7"}));
}

TEST_P(SnowSculptureTutorialTest, ABaseAlreadyShowingASculptureSkipsTheWindowButKeepsBothGifts) {
    BootAndOpenTheHall(53102);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(base->curSnowSculptureId, 53102);
    TapScreen();
    WindowStepsSkipped();
}

TEST_P(SnowSculptureTutorialTest, ALockedBaseSkipsTheWindowButKeepsBothGifts) {
    BootAndOpenTheHall();
    ASSERT_FALSE(HasFatalFailure());
    game::DeviceDataHandler::Instance().GetDeviceStorage(static_cast<parkObjIdEnum>(34140))->isUnlock = false;
    TapScreen();
    WindowStepsSkipped();
}

EVENT_TUTORIAL_LANGUAGES(SnowSculptureTutorialTest);

}  // namespace
}  // namespace eventtutorials_test
