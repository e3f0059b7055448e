/*
 * Follows the main-task button and its window through the task chain: showing progress, claiming a
 * reward, hinting with a finger and leading the player to the task's place. The button and the
 * window read the same task state, so a task finished elsewhere has to appear in both. Cases about
 * a particular task start it by number and refresh the button before they open the window by a
 * tap. Windows are found as the last child of the first layer, which is the one on top.
 */
#include <gtest/gtest.h>

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/camera/InputTargetCamera.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::MainTaskButton;
using game::MainTaskWindow;

// The shipped main-task button on the main page of a returning player with a fresh task chain.
class MainTaskTest : public windows_test::WindowTest {
protected:
    // The button was set up before the language changed, so it is refreshed to bring its text into
    // English. A failed assertion here also keeps the test body from running with a null button.
    void SetUp() override {
        WindowTest::SetUp();
        game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
        button = MainTaskButton::instance;
        ASSERT_NE(button, nullptr);
        button->UpdateShow();
    }
    static game::ItemDataHandler& Items() { return game::ItemDataHandler::Instance(); }
    // Null covers a tap that did not land, an empty layer, and a top window of another type.
    MainTaskWindow* OpenByTap() {
        if (!TapOn(*button, "Clip/Body")) return nullptr;
        Seconds(0.6f);
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        if (layer->childCount() == 0) return nullptr;
        return layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<MainTaskWindow>();
    }
    // The window on top of the first layer, if it is a T.
    template <class T>
    static T* TopWindow() {
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        if (layer->childCount() == 0) return nullptr;
        return layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<T>();
    }
    // Borrowed from the scene, which owns the button.
    MainTaskButton* button = nullptr;
};

TEST_F(MainTaskTest, TheFirstTaskIsShownClaimedAndFollowedByTheNext) {
    EXPECT_EQ(button->taskProgressText->text, "<color=#fe8c48>1</color>/2");
    EXPECT_EQ(button->taskDescText->text, "Upgrade Ticket time of the Ticket Office to level 2");
    MainTaskWindow* w = OpenByTap();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->taskProgressValueText->text, "1/2");
    // Progress 1 of 2 fills half the bar.
    EXPECT_FLOAT_EQ(w->taskProgressImage->fillAmount, 0.5f);
    std::vector<std::string> rewards;
    for (size_t i = 0; i < w->rewardContent->childCount(); ++i) {
        auto* cell = w->rewardContent->GetChild(i)->gameObject().GetComponent<game::MainTaskWindowItem>();
        // Inactive cells are spare and do not count as rewards.
        if (cell->gameObject().activeSelf()) rewards.push_back(cell->itemValueText->text);
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"50", "3"}));
    EXPECT_TRUE(w->goToButton->gameObject().activeSelf());
    EXPECT_FALSE(w->rewardButton->gameObject().activeSelf());

    // The task done while the window is open: the claim button replaces the go-to.
    Items().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(1000)));
    // Raises the ticket office property from level 1 to 2, which is the task's goal. One frame
    // later both the open window and the button behind it must have noticed.
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(game::parkObjIdEnum(20000), game::PropertyIdEnum(27000)).result);
    RunFrames(1);
    EXPECT_TRUE(w->rewardButton->gameObject().activeSelf());
    EXPECT_TRUE(button->completeImage->activeSelf());
    EXPECT_FALSE(button->taskProgressText->gameObject().activeSelf());

    // Read after the upgrade has been paid for, so the differences below are the reward alone: 50
    // coins and 3 experience.
    const game::BigNumber coins = Items().GetItemNum(game::BigNumItemData::COIN);
    const game::BigNumber exp = Items().GetItemNum(game::BigNumItemData::EXP);
    ASSERT_TRUE(TapOn(*w, "Body/RewardBtn"));
    // Compared with a tolerance, because the amounts pass through float.
    EXPECT_NEAR(Items().GetItemNum(game::BigNumItemData::COIN).GetFloatValue() - coins.GetFloatValue(), 50, 1e-3);
    EXPECT_NEAR(Items().GetItemNum(game::BigNumItemData::EXP).GetFloatValue() - exp.GetFloatValue(), 3, 1e-3);
    EXPECT_EQ(button->taskDescText->text, "Tap the mascot 3 times");
    EXPECT_EQ(button->taskProgressText->text, "<color=#fe8c48>0</color>/3");
}

TEST_F(MainTaskTest, TheIdleFingerShowsAfterFifteenQuietSecondsUntilTheParkHas42Experience) {
    EXPECT_FALSE(button->finger->activeSelf());
    // Ten seconds, the window, then ten more make 20, well past the 15 second limit. A count-down
    // left running would have shown the finger by then.
    Seconds(10);
    MainTaskWindow* w = OpenByTap();
    ASSERT_NE(w, nullptr);
    Seconds(10);
    EXPECT_FALSE(button->finger->activeSelf()) << "the window cancelled the count-down";
    w->Close();
    // 14.5 seconds is just short of the limit and one more second passes it. Time from before the
    // window opened does not count.
    Seconds(14.5f);
    EXPECT_FALSE(button->finger->activeSelf()) << "closing starts a full 15 s";
    Seconds(1.0f);
    EXPECT_TRUE(button->finger->activeSelf());

    // The finger is showing at this point, so the check below proves that opening the window hides
    // it.
    Items().GainItem(game::BigNumItemData(game::BigNumItemData::EXP, game::BigNumber(42)));
    w = OpenByTap();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(button->finger->activeSelf());
    w->Close();
    Seconds(20);
    EXPECT_FALSE(button->finger->activeSelf()) << "no more hints at 42 experience";
    // Not merely hidden: no count-down was started at all when the window closed.
    EXPECT_FALSE(button->HasPendingCountDown());
}

// Task 15 (finish an order): the go-to opens the order board once the board is open to the player; before that the
// task window only closes.
TEST_F(MainTaskTest, AnOrderTaskGoesToTheOrderBoardOnceItIsOpen) {
    // Jumps the chain straight to this task. The button shows it after the refresh on the next
    // line.
    game::MainTaskDataHandler::Instance().StartTask(15);
    button->UpdateShow();
    MainTaskWindow* w = OpenByTap();
    ASSERT_NE(w, nullptr);
    // Confirms the starting point, since the first half of the test means nothing if the board is
    // already open.
    ASSERT_FALSE(game::OrderSystemDataHandler::Instance().IsUnlockOrderSystem());
    ASSERT_TRUE(TapOn(*w, "Body/GoToBtn"));
    Seconds(0.6f);
    EXPECT_EQ(TopWindow<MainTaskWindow>(), nullptr) << "the task window closed";
    EXPECT_EQ(TopWindow<game::OrderSystemWindow>(), nullptr) << "a locked board stays shut";

    auto& materials = game::MaterialDataHandler::Instance();
    // Ample coins and experience, so none of the unlocks below is refused for its price.
    Items().GainItem(game::BigNumItemData::GetCoin(game::BigNumber(1e6)));
    Items().GainItem(game::BigNumItemData(game::BigNumItemData::EXP, game::BigNumber(1e6)));
    // The unlocks go in order: the material system, its Glacier Forest zone, then the order board.
    // The first two are skipped if the player already has them, because a second attempt need not
    // succeed.
    if (!materials.IsUnlockMaterialSystem()) {
        ASSERT_TRUE(materials.TryUnlockMaterialSystem().result);
    }
    if (!materials.IsMaterialZoneUnlock(game::MaterialZoneIdEnum::GlacierForest)) {
        ASSERT_TRUE(materials.TryUnlockMaterialZone(game::MaterialZoneIdEnum::GlacierForest).result);
    }
    ASSERT_TRUE(game::OrderSystemDataHandler::Instance().TryUnlockOrderSystem().result);
    // The task is still unfinished, so the button leads to it again, this time with the board
    // open.
    w = OpenByTap();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapOn(*w, "Body/GoToBtn"));
    Seconds(0.6f);
    EXPECT_NE(TopWindow<game::OrderSystemWindow>(), nullptr);
}

// Task 2 (tap the mascot): the go-to closes the window, moves the camera onto the mascot and points a finger at
// it, which goes at the player's first tap on the mascot. Task 7 (collect praise) with an empty mailbox only toasts.
TEST_F(MainTaskTest, TheMascotTaskPointsAtTheMascotAndAnEmptyMailboxToasts) {
    game::MainTaskDataHandler::Instance().StartTask(2);
    button->UpdateShow();
    MainTaskWindow* w = OpenByTap();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapOn(*w, "Body/GoToBtn"));
    // Leaves the camera time to travel, as the finger appears only when it has arrived.
    Seconds(3);
    EXPECT_EQ(TopWindow<MainTaskWindow>(), nullptr);
    game::DeviceMascot* mascot = game::DeviceMascot::instance;
    ASSERT_NE(mascot, nullptr);
    auto* finger = mascot->gameObject().GetComponentInChildren<game::MainTaskFinger>();
    ASSERT_NE(finger, nullptr) << "a finger on the mascot once the camera is there";
    // The finger may be destroyed in the frames that follow, so it is held by a Ref that can tell.
    const eng::Ref<game::MainTaskFinger> held(finger);
    const eng::Vector3 at = mascot->transform().position();
    // Aims 0.7 units above the mascot's position and converts that point to the screen, now that
    // the camera has stopped there.
    const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint({at.x, at.y + 0.7f, 0});
    eng::Input::PressTouch(0, {screen.x, screen.y});
    RunFrames(1);
    eng::Input::ReleaseTouch(0, {screen.x, screen.y});
    RunFrames(3);
    // Passes if the finger is already destroyed or is marked as removed and still on its way out.
    EXPECT_TRUE(!held || held->hasRemove) << "the tap took the finger away";

    game::MainTaskDataHandler::Instance().StartTask(7);
    button->UpdateShow();
    w = OpenByTap();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(TapOn(*w, "Body/GoToBtn"));
    Seconds(0.3f);
    // The whole list is compared, so this is also the only toast of the test: the trip to the
    // mascot raised none.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"No praise in the mailbox to collect yet"});
}

}  // namespace
