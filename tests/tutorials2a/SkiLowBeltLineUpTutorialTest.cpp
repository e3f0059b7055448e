/*
 * Plays the quick-upgrade tutorial of the first ski-slope belt through simulated taps, in English
 * and in Chinese, and checks the waiting line, the belts, the coins and the reports along the way.
 * Each test boots with the slope open and 50 coins, raises the experience from 41 to 42 and waits
 * for the first word. From there it either plays to the end with PlayThrough and ExpectCompleted,
 * or leaves the path at the upgrade row to see the early end. The state under test lives in the
 * game's singletons, so the order is fixed: boot, prepare the line, then reach the experience.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/ConvenientUpgradeItem.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"
#include "game/ui/upgrade/QuickUpdateCanvasPropertyUpgradeButton.h"
#include "tests/tutorials2a/FeatureTutorialFixture.h"

namespace {

using Strings = std::vector<std::string>;
using tutorials2a_test::FeatureTutorialTest;

// Building and property whose level BeltSpeedLevel reads: 1 after the boot, 2 once the ring's
// button has been paid.
constexpr int kHouse = 20030;
constexpr int kBeltSpeed = 27031;

// The static helpers look the singletons up anew at each call and keep no pointer, so they still
// work after the restart inside the first test.
class SkiLowBeltLineUpTutorialTest : public FeatureTutorialTest {
protected:
    // The beginner slope open with its first belt bought (what Newer2 and Newer3 leave), spawning off so the line
    // holds only whom the test puts there.
    void BootWithTheSlopeOpen(bool draw) {
        Strings passed = EarlierTutorials();
        // The tutorial under test must not count as passed, or there would be nothing to run;
        // ExpectCompleted later looks for this key at the end of the passed list.
        std::erase(passed, std::string("skiLowBeltLineUp"));
        BootWith(passed, draw);
        game::GuestGenMgr::instance->SetCanAutoGenGuest(false);
        auto& items = game::ItemDataHandler::Instance();
        // Pays for the zone and the belt bought next; what is left over does not matter, as the
        // balance is overwritten below.
        items.GainItem(game::BigNumItemData::COIN, game::BigNumber(130));
        ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(game::parkObjIdEnum::SkiLowZone).result);
        ASSERT_TRUE(game::DeviceDataHandler::Instance()
                        .TryUpgrade(static_cast<game::parkObjIdEnum>(34120), false)
                        .result);
        Seconds(1);
        // A fixed balance, whatever the purchases cost. PlayThrough then sees 50 + 200 = 250 after
        // the gift, enough for the belt speed at 220, which 50 alone would not pay.
        items.GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(50);
        ASSERT_NE(Line(), nullptr);
        ASSERT_GT(Line()->GetMaxLineUpPeopleNum(), 0);
        // Hidden before the start, so that its showing in PlayThrough is the tutorial's doing.
        ASSERT_FALSE(QuickButtonShown());
    }

    static game::CommonObjLineUpMgr* Line() {
        return game::SkiLowZoneMgr::instance->GetFirstBeltLineUpForTutorial();
    }
    // Counts only the walkers flagged as the tutorial's own. The cast is unchecked and relies on
    // this line holding nothing but ISkiLowGuest objects.
    static int TutorialWalkers() {
        int n = 0;
        for (game::ILineUp* walker : Line()->GetAllObj())
            if (static_cast<game::ISkiLowGuest*>(walker)->IsTutorialQuickUpdateGuest()) ++n;
        return n;
    }
    // Empty entries in a belt's list are skipped; a place counts only when a guest is on it.
    static bool AnyoneOnTheBelts() {
        for (auto& belt : game::SkiLowZoneMgr::instance->conveyorBelt)
            for (auto& place : belt->itemList)
                if (place && place->guest) return true;
        return false;
    }
    static bool QuickButtonShown() { return game::QuickUpgradeBtn::instance->gameObject().activeSelf(); }
    static double Coins() { return Amount(game::BigNumItemData::COIN); }
    static int BeltSpeedLevel() {
        return game::BuildingDataHandler::Instance().GetBuildingPropertyLevel(kHouse, kBeltSpeed);
    }
    // Null for no lifted object and also for several, so a wait on it ends only when exactly one
    // is lifted.
    static eng::GameObject* LiftedChild() {
        eng::Transform& lifted = Overlay().fixSortingOrderUIContainer.Get()->transform();
        return lifted.childCount() == 1 ? &lifted.GetChild(0)->gameObject() : nullptr;
    }

    // Steps 1 to 5 tapped like a player; pictures of the key steps when drawn.
    void PlayThrough() {
        // Must be called with the first word on screen. The balance is read before the tap because
        // the 200 coins arrive between that tap and the second word.
        const double coins = Coins();
        TapScreenCentre();
        ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade2", 5));
        EXPECT_NEAR(Coins(), coins + 200, 1e-6);
        EXPECT_TRUE(QuickButtonShown());
        Picture("belt", "line");
        TapScreenCentre();

        // No wait here: the third word has to be up as soon as the tap is done.
        ASSERT_EQ(Word(), Text("tutorialQuickUpgrade3"));
        EXPECT_TRUE(FingerShown());
        Picture("belt", "quickButton");
        TapOn(game::QuickUpgradeBtn::instance->btn->gameObject());
        ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade4", 2));
        eng::GameObject* copy = LiftedChild();
        ASSERT_NE(copy, nullptr);
        auto* row = copy->GetComponent<game::ConvenientUpgradeItem>();
        ASSERT_NE(row, nullptr);
        // A copy of the house's row, standing where the row stands.
        game::ConvenientUpgradeItem* house = game::ConvenientUpgradeDialog::instance->GetSkiLowBuildingItemForTutorial();
        ASSERT_NE(house, nullptr);
        // The lifted row has to be a second object, with the original still in the dialog; the
        // next check allows the two at most 0.001 units of distance.
        EXPECT_NE(house, row);
        EXPECT_LT((house->transform().position() - copy->transform().position()).Magnitude(), 1e-3f);
        Picture("belt", "row");
        TapOn(row->upgradeButton->gameObject());
        // The accepted tap closes the dialog at once, which clears its instance.
        EXPECT_EQ(game::ConvenientUpgradeDialog::instance, nullptr);

        // The camera flies to the house, its ring opens, the belt-speed button is lifted.
        ASSERT_TRUE(RunUntil([] { return LiftedChild() != nullptr; }, 5));
        Seconds(1.5f);
        auto* speed = LiftedChild()->GetComponent<game::QuickUpdateCanvasPropertyUpgradeButton>();
        ASSERT_NE(speed, nullptr);
        EXPECT_TRUE(FingerShown());
        // The belts have been closed since the first word, so nobody may have boarded during all
        // the steps so far.
        EXPECT_FALSE(AnyoneOnTheBelts());
        Picture("belt", "ring");
        // Lifted where the ring shows it: the finger, placed from the ring's own spot, stands right by it.
        const eng::Vector2 button = testutil::ScreenCentre(speed->gameObject());
        // The finger's world position is turned into screen coordinates to be comparable with the
        // button's centre; depth is dropped, and up to 60 units of distance are allowed.
        const eng::Vector3 finger = eng::Camera::main()->WorldToScreenPoint(Overlay().finger->transform().position());
        EXPECT_LT((eng::Vector2{finger.x, finger.y} - button).Magnitude(), 60) << button.x << ", " << button.y;
        // Read again right before the purchase, so that coins gained during the camera flight do
        // not disturb the check of the 220 paid.
        const double before = Coins();
        TapOn(speed->upgradeButton->gameObject());
        EXPECT_NEAR(Coins(), before - 220, 1e-6);
        EXPECT_EQ(BeltSpeedLevel(), 2);
        EXPECT_FALSE(Running());
    }

    // Compares whole lists, so a missing, repeated or reordered report fails as well. The belts
    // must receive guests again and nothing may stay lifted or masked, or the player would be
    // stuck after the tutorial.
    void ExpectCompleted() {
        EXPECT_EQ(reports->events, (Strings{"TutorialQuickUpgrade1", "TutorialQuickUpgrade2", "TutorialQuickUpgrade3",
                                            "TutorialQuickUpgrade4"}));
        EXPECT_EQ(reports->sdk, (Strings{"start", "complete 6 skiLowBeltLineUp"}));
        EXPECT_EQ(Passed().back(), "skiLowBeltLineUp");
        EXPECT_TRUE(game::SkiLowZoneMgr::instance->canBeltReceiveGuest);
        EXPECT_FALSE(Overlay().IsMaskShown());
        EXPECT_EQ(Overlay().LiftedCount(), 0u);
    }
};

// Experience 41 -> 42 on an empty first line: every slot gets a scripted walker, the belts stand until the
// belt-speed upgrade of the ring, then the walkers go and the quick-upgrade button stays, also after a restart.
TEST_P(SkiLowBeltLineUpTutorialTest, FillsAnEmptyLineAndEndsOnTheRingsBeltSpeed) {
    BootWithTheSlopeOpen(true);
    const int n = Line()->GetMaxLineUpPeopleNum();
    // With nobody waiting beforehand, the n walkers counted after the start must all be the
    // tutorial's.
    ASSERT_EQ(Line()->GetLinUpPeopleNum(), 0);
    ReachExpFrom(41);
    ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade1", 20));
    EXPECT_EQ(Line()->GetLinUpPeopleNum(), n);
    EXPECT_EQ(TutorialWalkers(), n);
    // Each on its own slot, where nobody moves it.
    for (int s = 0; s < n; ++s) {
        // Relies on the list order being the slot order: entry s is compared with the position of
        // slot s, within 0.2 units.
        game::Guest* guest = Line()->GetAllObj()[static_cast<size_t>(s)]->GetGuest();
        EXPECT_LT((guest->GetPosition() - Line()->GetLineUpPosByIndex(s)).Magnitude(), 0.2f) << "slot " << s;
    }
    EXPECT_FALSE(game::SkiLowZoneMgr::instance->canBeltReceiveGuest);
    Picture("belt", "word1");
    PlayThrough();
    ExpectCompleted();
    EXPECT_EQ(Line()->GetLinUpPeopleNum(), 0);
    EXPECT_TRUE(QuickButtonShown());

    // A restart within the test: the engine goes down and the registry is emptied, so the types
    // must be registered again before the boot. The button then has to come from what the new
    // start restores, not from objects left in memory.
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
    RegisterTypes();
    Boot();
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    Seconds(1);
    EXPECT_TRUE(QuickButtonShown());
}

// A line that is full already gets no scripted walker, and the completion takes none of its walkers away.
TEST_P(SkiLowBeltLineUpTutorialTest, LeavesAFullLineAsItIs) {
    BootWithTheSlopeOpen(false);
    const int n = Line()->GetMaxLineUpPeopleNum();
    std::vector<game::Guest*> waiting;
    for (int s = 0; s < n; ++s) {
        // Fills the slots by hand in rising order, so that entry s of the line is waiting[s]; the
        // comparison at the end depends on it.
        game::Guest* guest = game::GuestGenMgr::instance->GenOneGuestForQuickUpgradeTutorial(Line()->GetLineUpPosByIndex(s));
        ASSERT_NE(guest, nullptr);
        Line()->AddObj(dynamic_cast<game::ISkiLowGuest*>(guest->guestBehaviourMainCtrl->GetCurCtrl()));
        waiting.push_back(guest);
    }
    ReachExpFrom(41);
    ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade1", 20));
    EXPECT_EQ(Line()->GetLinUpPeopleNum(), n);
    PlayThrough();
    ExpectCompleted();
    // Asserted before the loop, which indexes the line up to n - 1. The loop compares the guests
    // themselves, since a count alone would miss a walker swapped for another.
    ASSERT_EQ(Line()->GetLinUpPeopleNum(), n);
    for (int s = 0; s < n; ++s) EXPECT_EQ(Line()->GetAllObj()[static_cast<size_t>(s)]->GetGuest(), waiting[static_cast<size_t>(s)]);
}

// A row that refuses the upgrade (the coins were spent meanwhile) moves no camera and opens no ring: the tutorial
// ends there instead of blocking the screen, and still lets the line and the belts go.
TEST_P(SkiLowBeltLineUpTutorialTest, ARefusedRowEndsItAndFreesTheBelt) {
    BootWithTheSlopeOpen(false);
    ReachExpFrom(41);
    ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade1", 20));
    // Makes sure there are walkers to remove; otherwise the zero expected at the end would prove
    // nothing.
    ASSERT_GT(TutorialWalkers(), 0);
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade2", 5));
    TapScreenCentre();
    TapOn(game::QuickUpgradeBtn::instance->btn->gameObject());
    ASSERT_TRUE(WaitForWord("tutorialQuickUpgrade4", 2));
    // Emptied only now: the gift of 200 came with the first tap and would have refilled an earlier
    // zero, and the row is already lifted and waiting for its tap.
    game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(0);
    auto* row = LiftedChild()->GetComponent<game::ConvenientUpgradeItem>();
    TapOn(row->upgradeButton->gameObject());
    RunFrames(3);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Logged("Tutorial ski low belt line up step 4 error"));
    EXPECT_EQ(game::QuickUpdateCanvas::instance, nullptr);
    // The fourth event is absent because the ring's step never happened, yet the tutorial is still
    // reported as complete, so it counts as finished.
    EXPECT_EQ(reports->events, (Strings{"TutorialQuickUpgrade1", "TutorialQuickUpgrade2", "TutorialQuickUpgrade3"}));
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 6 skiLowBeltLineUp"}));
    EXPECT_EQ(TutorialWalkers(), 0);
    EXPECT_TRUE(game::SkiLowZoneMgr::instance->canBeltReceiveGuest);
    EXPECT_FALSE(Overlay().IsMaskShown());
    // Still the starting level, against 2 after a full play.
    EXPECT_EQ(BeltSpeedLevel(), 1);
}

// Runs every test of the fixture once per language, which also checks the words in both.
INSTANTIATE_TEST_SUITE_P(Languages, SkiLowBeltLineUpTutorialTest,
                         ::testing::Values(tutorials2a_test::Language{game::LanguageEnum::en, "en"},
                                           tutorials2a_test::Language{game::LanguageEnum::cn, "cn"}),
                         tutorials2a_test::LanguageName);

}  // namespace
