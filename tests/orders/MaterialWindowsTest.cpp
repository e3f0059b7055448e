/*
 * Drives the warehouse, the gathering window and the forest site in the booted game with its
 * shipped tables, mostly by taps. A test first brings the materials and pits into a state through
 * the handlers, then opens the window, taps and compares what is shown with the handler's state
 * and with the calls the recorder received. Frames run between steps for animations, toasts and
 * the manager, while gathering time passes only when the test moves the clock. Pit costs differ
 * from those in the rules tests, which bring their own table.
 */
#include <gtest/gtest.h>

#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/WarehouseWindow.h"
#include "game/features/orders/materials/WarehouseZone.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "tests/orders/BootedOrdersTest.h"

namespace orders_test {
namespace {

using game::GatherMaterialWindow;
using game::MaterialPitStateEnum;
using game::MaterialZoneIdEnum;
using game::WarehouseWindow;

constexpr auto kForest = MaterialZoneIdEnum::GlacierForest;

class MaterialWindowsTest : public BootedOrdersTest {
protected:
    GatherMaterialWindow* OpenGathering() {
        return Open<GatherMaterialWindow>("GatherMaterialWindow", [](GatherMaterialWindow& w) { w.Init(kForest); });
    }
    // Looks the item up by pit id, so a test does not depend on the order in which the window lays
    // out its pits.
    game::GatherMaterialPlaceItem* Pit(GatherMaterialWindow* window, int id) {
        return window->gmpMgr->GetPlaceItemById(id);
    }
    // Counts a missing object as hidden and takes hidden parents into account, which the object's
    // own active flag would not show.
    static bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(MaterialWindowsTest, WarehouseStacksTheOwnedMaterialsFourToARow) {
    Items().GainItem(51002, game::BigNumber(30000));
    Items().GainItem(51000, game::BigNumber(5));
    Items().GainItem(51001, game::BigNumber(12));
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        // Set before the window opens, so that its texts are filled in this language.
        SetLanguage(lang);
        auto* zone = eng::GameObject::FindObjectsOfType<game::WarehouseZone>().front();
        zone->OnClick();
        WarehouseWindow* window = nullptr;
        // The window arrives some frames after the click; the condition stores it as soon as one
        // exists.
        RunUntil([&] { return (window = eng::GameObject::FindObjectsOfType<WarehouseWindow>().empty()
                                             ? nullptr
                                             : eng::GameObject::FindObjectsOfType<WarehouseWindow>().front()); },
                 2);
        ASSERT_NE(window, nullptr);
        RunFrames(30);
        std::vector<std::string> stacks;
        std::vector<bool> lines;
        for (auto* row : window->container->gameObject().GetComponentsInChildren<game::WarehouseParentItem>()) {
            // The row that serves as the template also sits in the container and would add an
            // entry that shows no stock.
            if (row == window->materialParentItem.Get()) continue;
            lines.push_back(row->line->activeSelf());
            for (auto* item : row->parentObj->gameObject().GetComponentsInChildren<game::WarehouseItem>())
                stacks.push_back(item->itemNum->text);
        }
        // A stack holds at most 9999: 30000 is three full ones, 29997 together, and a rest of 3.
        // Materials come in id order although 51002 was gained first. Six stacks make a row of
        // four and a row of two, with a line under the first row and none under the last.
        EXPECT_EQ(stacks, (std::vector<std::string>{"5", "12", "9999", "9999", "9999", "3"}));
        EXPECT_EQ(lines, (std::vector<bool>{true, false}));
        EXPECT_FALSE(window->notMaterialObj->activeSelf());
        Screenshot(std::string("warehouse_") + (lang == game::LanguageEnum::cn ? "cn" : "en"));
        Tap(*window->closeBtn);
        RunFrames(30);
        EXPECT_TRUE(eng::GameObject::FindObjectsOfType<WarehouseWindow>().empty()) << "closed by its button";
    }
}

TEST_F(MaterialWindowsTest, PitUnlockTapShowsExactlyTheMissingResourcesToast) {
    SetLanguage(game::LanguageEnum::en);
    OpenZoneOne(150);
    SetCoins(400);
    GatherMaterialWindow* window = OpenGathering();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Materials().GetNextUnlockedMaterialPitId(kForest), 102);
    // Here 150 experience and 400 coins both fall short of pit 102, yet one toast appears, and it
    // is the one for experience.
    Tap(*Pit(window, 102)->btn);
    RunFrames(5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("showToast_NoEnoughExp_ToUnlockPit")});
    // Lets the toast disappear, because the next comparison expects its own toast and no other.
    RunFrames(120);
    SetExp(160);
    Tap(*Pit(window, 102)->btn);
    RunFrames(5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("showToast_NoEnoughCoin_ToUnlockPit")});
    EXPECT_EQ(Pit(window, 102)->coinTxt->text, game::BigNumber(500).GetShowString());
    RunFrames(120);
    SetCoins(600);
    Tap(*Pit(window, 102)->btn);
    // The pit is usable directly after the tap, while the lock icon stays for the effect and goes
    // later. Code that needs the state must not wait for the icon.
    EXPECT_EQ(Materials().GetMaterialPitState(102), MaterialPitStateEnum::Idle);
    EXPECT_TRUE(Shown(Pit(window, 102)->lockUnLockEffect.Get()));
    RunUntil([&] { return !Pit(window, 102)->lockIcon->activeSelf(); }, 1.2);
    // Success shows no toast, and the earlier one has had its 120 frames to leave.
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(MaterialWindowsTest, PitsInFourStatesWithTheCountdownOfTheLastWorkingPit) {
    OpenZoneOne(200);
    SetCoins(100000);
    Materials().TryUnlockMaterialPit(kForest);
    Materials().TryUnlockMaterialPit(kForest);
    int pit = -1;
    Materials().TryStartGatherMaterial(51000, pit);  // 101, 60 s
    Materials().TryStartGatherMaterial(51000, pit);  // 102
    // Both gatherings take 60 s, so both pits finish here; the 50 frames let the manager notice
    // it.
    now += 60;
    RunFrames(50);
    ASSERT_EQ(Materials().GetMaterialPitState(101), MaterialPitStateEnum::Complete);
    // Emptying 102 frees it, and the next start takes the first idle pit. 101 is still
    // uncollected, so that is 102 rather than 103.
    Materials().TryRewardSingleMaterial(102);
    Materials().TryStartGatherMaterial(51000, pit);  // 102 again, working
    ASSERT_EQ(pit, 102);
    ASSERT_EQ(Materials().GetMaterialPitState(103), MaterialPitStateEnum::Idle);
    ASSERT_EQ(Materials().GetMaterialPitState(104), MaterialPitStateEnum::Locked);
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        GatherMaterialWindow* window = OpenGathering();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Shown(Pit(window, 101)->borderObj.Get())) << "finished";
        EXPECT_TRUE(Shown(Pit(window, 102)->progressBarBg.Get())) << "working";
        EXPECT_TRUE(Shown(window->gmpMgr->txtObj.Get()));
        // The clock has stood still since 102 was started again, so the full minute remains, in
        // the second language as well.
        EXPECT_EQ(window->gmpMgr->timeTxt->text, "00:01:00");
        EXPECT_TRUE(Shown(Pit(window, 104)->lockIcon.Get())) << "locked";
        // The same 60 s written in minutes.
        EXPECT_EQ(window->GmItemMgr->materials[0]->viewTimeTxt->text, "1.0'");
        Screenshot(std::string("gathering_") + (lang == game::LanguageEnum::cn ? "cn" : "en"));
        window->OnCloseMaskBtn();
        RunFrames(30);
    }
}

TEST_F(MaterialWindowsTest, CollectAllFliesTheLastPitFirstAndFillsTheStock) {
    OpenZoneOne(200);
    SetCoins(100000);
    Materials().TryUnlockMaterialPit(kForest);
    Materials().TryUnlockMaterialPit(kForest);
    int pit = -1;
    for (int i = 0; i < 3; ++i) Materials().TryStartGatherMaterial(51000, pit);
    // Finishes all three pits without moving the clock, so the window opens with everything ready
    // to collect.
    Materials().TryCompleteMaterialForced(kForest);
    GatherMaterialWindow* window = OpenGathering();
    ASSERT_NE(window, nullptr);
    Tap(*window->gainBtn);
    EXPECT_EQ(services->flyTimes.size(), 3u);
    // Stops the test before the entries are read by index if fewer were recorded.
    ASSERT_EQ(services->flyTimes.size(), 3u);
    // Flight times grow by 0.05 per item, 0.65 to 0.75 over three, and it is the last pit's item
    // that gets the shortest.
    EXPECT_NEAR(services->flyTimes[0], 0.65f, 1e-5);
    EXPECT_NEAR(services->flyTimes[2], 0.75f, 1e-5);
    // The stock is already full just after the tap; it does not wait for the flights to land.
    EXPECT_EQ(Items().GetItemNum(51000).GetIntValue(), 3);
    Tap(*window->gainBtn);
    RunFrames(5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("showToast_NoMaterialCanGather")});
}

TEST_F(MaterialWindowsTest, TheFifthForcedCompletionTurnsTheAdButtonIntoItsExplanation) {
    OpenZoneOne(200);
    GatherMaterialWindow* window = OpenGathering();
    ASSERT_NE(window, nullptr);
    int pit = -1;
    for (int i = 0; i < 5; ++i) {
        // Also true on the fifth pass: the button goes after the fifth completion, not before it.
        ASSERT_TRUE(Shown(window->unFreeQuickBtn.Get())) << i;
        ASSERT_TRUE(Materials().TryStartGatherMaterial(51000, pit).result);
        Tap(*window->unFreeQuickBtn);
        EXPECT_EQ(Materials().GetMaterialPitState(101), MaterialPitStateEnum::Complete) << i;
        // Empties the one open pit, so the next pass can start in it again.
        Materials().TryRewardSingleMaterial(101);
    }
    EXPECT_EQ(services->Count("WatchRewardAd 8"), 5);
    EXPECT_FALSE(Shown(window->unFreeQuickBtn.Get()));
    ASSERT_TRUE(Shown(window->doNotBtn.Get()));
    // Gives earlier toasts time to go, so that the explanation is the one toast left to compare.
    RunFrames(120);
    Tap(*window->doNotBtn);
    RunFrames(5);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Text("showToast_AdPlayTimesReachedMax")});
    // The limit is counted per zone, and five completions in the forest leave the fishing zone's
    // count at 0.
    EXPECT_EQ(Materials().GetAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum::PolarIceFishing), 0);
}

TEST_F(MaterialWindowsTest, ALockedSiteUnlocksThroughTheBuildEffectThenOpensItsWindowAfterTheCamera) {
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    SetExp(200);
    // Experience was written directly, so the event has to be raised for the feature to open and
    // the site to show its bubble.
    game::EventMgr::Instance().expChange.Invoke();
    auto* site = game::MaterialGatherMgr::instance->GetArchitectureByType(kForest);
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(Materials().IsUnlockMaterialSystem());
    ASSERT_TRUE(site->unBuildObj->activeSelf()) << "the can-build bubble";
    RunFrames(5);
    ASSERT_TRUE(site->locked) << "the locked look";
    site->OnClick();
    // The rule side unlocks at the tap itself. The look follows in steps: the effect clears the
    // lock and the cover, then the page is released and the bubble returns.
    EXPECT_TRUE(Materials().IsMaterialZoneUnlock(kForest));
    EXPECT_TRUE(services->Has("PlayMaterialBuildEffect 1"));
    EXPECT_FALSE(site->bubbleObj->activeSelf());
    RunUntil([&] { return !site->isLocking; }, 3.5);
    RunFrames(5);
    EXPECT_FALSE(site->locked) << "the cover goes at the effect's unlock";
    EXPECT_TRUE(site->notGain) << "the idle look follows it";
    // Shows the order of the two ends: the site is free before the page is, and the wait below
    // covers the rest.
    EXPECT_FALSE(services->Has("UnlockFullScreen"));
    RunUntil([&] { return services->Has("UnlockFullScreen"); }, 2);
    EXPECT_TRUE(site->bubbleObj->activeSelf());

    // Makes the recorder keep the camera's completion instead of running it, so the test can look
    // at the moment in between and then finish the move by calling heldCameraMove.
    services->holdCamera = true;
    site->OnClick();
    RunFrames(10);
    EXPECT_TRUE(eng::GameObject::FindObjectsOfType<GatherMaterialWindow>().empty()) << "waits for the camera";
    EXPECT_TRUE(services->Has("FocusForMaterialGatherEntrance 0"));
    services->heldCameraMove();
    RunFrames(10);
    auto windows = eng::GameObject::FindObjectsOfType<GatherMaterialWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->zoneId, kForest);
    // While its window is open the site is drawn on another sorting layer; closing must put it
    // back, or it would stay there in the park.
    EXPECT_EQ(site->spriteRenderers.front()->sortingLayerName, "UIEffect");
    windows.front()->OnCloseMaskBtn();
    RunFrames(30);
    EXPECT_EQ(site->spriteRenderers.front()->sortingLayerName, "Game");
    EXPECT_TRUE(site->bubbleObj->activeSelf());
}

}  // namespace
}  // namespace orders_test
