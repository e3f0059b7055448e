/*
 * Checks the material rules on a small table of its own, through the handlers and without any
 * window. A test sets experience and coins, asks the handler to unlock, start, complete or
 * collect, then looks at the result, the pit states, the raised events and the saved files.
 * Completion by time and unlocking by experience need the gather manager, which a test starts
 * itself; the other rules work without it. The wall clock moves only where a test changes it.
 */
#include <gtest/gtest.h>

#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "tests/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

using game::CallResultEnum;
using game::MaterialPitStateEnum;
using game::MaterialZoneIdEnum;
using game::MaterialZoneStateEnum;

constexpr auto kForest = MaterialZoneIdEnum::GlacierForest;
constexpr auto kFishing = MaterialZoneIdEnum::PolarIceFishing;

// Zone 1: two materials (90 s at 0 exp, 120 s at 200 exp) and three pits (0, 150 and 160 exp; 0, 0 and 500
// coins); zone 2 one material and one pit.
class MaterialRulesTest : public OrdersTest {
protected:
    void SetUp() override {
        OrdersTest::SetUp();
        // The tables must be in place before the boot, which builds the fresh record from them. A
        // material row holds id, zone, experience and seconds; a pit row holds id, zone,
        // experience and coins.
        UseTables({{51000, 1, 0, 90}, {51001, 1, 200, 120}, {51005, 2, 1000, 60}},
                  {{101, 1, 0, 0}, {102, 1, 150, 0}, {103, 1, 160, 500}, {201, 2, 1000, 0}});
        Boot();
    }
    // Kept apart from the set-up so that a test can change the state or the clock first, and can
    // start it again after a reboot.
    void StartManager() {
        eng::GameObject::Create("MaterialGather")->AddComponent<game::MaterialGatherMgr>()->Init();
    }
    MaterialPitStateEnum State(int pit) { return Materials().GetMaterialPitState(pit); }
};

TEST_F(MaterialRulesTest, AFreshRecordHasEverythingLocked) {
    EXPECT_EQ(GamePlay().materials.size(), 3u);
    EXPECT_EQ(GamePlay().materialPits.size(), 4u);
    // Three zones although the tables fill two of them: the zone records do not depend on the rows
    // given here.
    EXPECT_EQ(GamePlay().materialZones.size(), 3u);
    for (int pit : {101, 102, 103, 201}) {
        EXPECT_EQ(State(pit), MaterialPitStateEnum::Locked);
        EXPECT_EQ(Materials().GetMaterialIdByPit(pit), 0);
        EXPECT_EQ(Materials().GetMaterialPitStartWorkingTime(pit), 0);
    }
    EXPECT_FALSE(Materials().IsUnlockMaterialSystem());
    EXPECT_EQ(Materials().GetMaterialZoneState(kForest), MaterialZoneStateEnum::Locked);
    // With the zone still locked there is no next material or pit to offer, and -1 says so.
    EXPECT_EQ(Materials().GetNextUnlockedMaterialId(kForest), -1);
    EXPECT_EQ(Materials().GetNextUnlockedMaterialPitId(kForest), -1);
    // One entry per zone, made of its id and its number of unlocked pits, with -1 standing for a
    // locked zone.
    EXPECT_EQ(Materials().GetMaterialZoneAndPirUnlockConditionToString(), "1,-1|2,-1|3,-1|");
}

TEST_F(MaterialRulesTest, ExperienceEqualToTheNeedUnlocks) {
    OpenZoneOne(150);
    EXPECT_EQ(State(101), MaterialPitStateEnum::Idle) << "the zone's first pit comes with it";
    EXPECT_TRUE(Materials().IsMaterialUnlock(51000));
    EXPECT_TRUE(Materials().TryUnlockMaterialPit(kForest).result) << "150 experience for pit 102";
    // Pit 103 needs 160 experience and 500 coins, and both are short here. The message names
    // experience, so that is checked first; with 160 it turns to coins.
    auto pit = Materials().TryUnlockMaterialPit(kForest);
    EXPECT_FALSE(pit.result);
    EXPECT_EQ(pit.msg, "GlacierForest区域下个坑位解锁所需经营值不足");
    EXPECT_EQ(pit.code, CallResultEnum::ResNotEnough);
    SetExp(160);
    pit = Materials().TryUnlockMaterialPit(kForest);
    EXPECT_EQ(pit.msg, "GlacierForest区域下个坑位解锁所需金币不足");
    SetCoins(500);
    EXPECT_TRUE(Materials().TryUnlockMaterialPit(kForest).result);
    // The pit costs its 500 coins on success, which leaves 0.
    EXPECT_EQ(Owned(game::BigNumItemData::COIN), 0);
    SetExp(200);
    EXPECT_TRUE(Materials().TryUnlockMaterial(kForest).result);
    // Both forest materials are unlocked by now, and having none left is reported by a code of its
    // own.
    EXPECT_EQ(Materials().TryUnlockMaterial(kForest).code, CallResultEnum::MaxLevel);
}

TEST_F(MaterialRulesTest, TheReportNamesEachZonesUnlockedPits) {
    OpenZoneOne(150);
    // One pit more than the one that came with the zone, hence the 2 in the report.
    UnlockPits(kForest, 1);
    EXPECT_EQ(Materials().GetMaterialZoneAndPirUnlockConditionToString(), "1,2|2,-1|3,-1|");
    EXPECT_EQ(game::MainDataHandler::Instance().GetParkCounters().GetMaterialZoneAndPirUnlockConditionToString(),
              "1,2|2,-1|3,-1|");
}

TEST_F(MaterialRulesTest, AGatheringCompletesOnTheWallClockAlsoAcrossARestart) {
    OpenZoneOne(150);
    StartManager();
    int pit = -1;
    ASSERT_TRUE(Materials().TryStartGatherMaterial(51000, pit).result);
    EXPECT_EQ(pit, 101);
    EXPECT_TRUE(services->Has("Analytics GatherMaterial"));
    // One second short of the 90. The 1.1 s of frames give the manager time to look, yet do not
    // count towards the gathering, or 90.1 s would already have finished it. At exactly 90 it is
    // done.
    now_ += 89;
    RunSeconds(1.1f);
    EXPECT_EQ(State(101), MaterialPitStateEnum::Working);
    now_ += 1;
    RunSeconds(1.1f);
    EXPECT_EQ(State(101), MaterialPitStateEnum::Complete);

    ASSERT_TRUE(Materials().TryRewardSingleMaterial(101).result);
    ASSERT_TRUE(Materials().TryStartGatherMaterial(51000, pit).result);
    Reboot();
    // The hour passes while no manager exists. The new one completes the pit during its start,
    // before a single frame has run.
    now_ += 3600;
    StartManager();
    EXPECT_EQ(State(101), MaterialPitStateEnum::Complete) << "completed by the start-up itself";
    EXPECT_NE(ParkFile().find("\"state\":3"), std::string::npos);
}

TEST_F(MaterialRulesTest, CollectingAllPitsGivesOneOfEachInOneGo) {
    OpenZoneOne(160);
    SetCoins(500);
    UnlockPits(kForest, 2);
    int pit = -1;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Materials().TryStartGatherMaterial(51000, pit).result);
    // All three pits are busy, so the fourth start fails and sets the pit argument to -1 instead
    // of leaving the last id in it.
    EXPECT_FALSE(Materials().TryStartGatherMaterial(51000, pit).result);
    EXPECT_EQ(pit, -1);
    ASSERT_TRUE(Materials().TryCompleteMaterialForced(kForest).result);
    int events = 0;
    // Added just before collecting, so the count covers that call: three pits are emptied, but the
    // event comes once for the zone.
    game::EventMgr::Instance().materialPitRewardEvent.AddListener(
        game::MaterialZoneEvent::Listener::Static("count", [&](MaterialZoneIdEnum zone) {
            ++events;
            EXPECT_EQ(zone, kForest);
        }));
    ASSERT_TRUE(Materials().TryRewardMaterial(kForest).result);
    EXPECT_EQ(Owned(51000), 3);
    EXPECT_EQ(events, 1);
    for (int id : {101, 102, 103}) EXPECT_EQ(State(id), MaterialPitStateEnum::Idle);
    EXPECT_EQ(Materials().TryRewardMaterial(kForest).msg, "当前没有可收获的资源");
    // A collected pit is also reset in the save, so a restart would not find the old gathering
    // again.
    EXPECT_NE(ParkFile().find("\"materialItemId\":0,\"startWorkingTime\":0"), std::string::npos);
}

TEST_F(MaterialRulesTest, ForcedCompletionsAreCountedPerZone) {
    OpenZoneOne(1000);
    ASSERT_TRUE(Materials().TryUnlockMaterialZone(kFishing).result);
    Materials().AddAlreadyForcedRewardMaterialTimesToday(kFishing);
    EXPECT_EQ(Materials().GetAlreadyForcedRewardMaterialTimesToday(kFishing), 1);
    EXPECT_EQ(Materials().GetAlreadyForcedRewardMaterialTimesToday(kForest), 0);
    // An unknown zone gives -1, which keeps it apart from a real zone with no forced completion
    // yet.
    EXPECT_EQ(Materials().GetAlreadyForcedRewardMaterialTimesToday(MaterialZoneIdEnum::None), -1);
    EXPECT_NE(DailyFile().find("ForcedRewardPolarIceFishingZoneMaterialTimes"), std::string::npos);
    // Reading the forest's count above gave 0 without creating an entry for it in the daily file.
    EXPECT_EQ(DailyFile().find("ForcedRewardGlacierForestZoneMaterialTimes"), std::string::npos);
    EXPECT_EQ(Materials().TryCompleteMaterialForced(MaterialZoneIdEnum::None).msg, "区域ID输入有误");
}

TEST_F(MaterialRulesTest, OwnedMaterialsAreListedInTableOrder) {
    // Gained in the reverse of the table order, so the sorted result cannot come from the order of
    // gaining. Material 51001 is not owned and does not appear.
    Items().GainItem(51005, game::BigNumber(4));
    Items().GainItem(51000, game::BigNumber(2));
    auto owned = Materials().GetAllOwnMaterial();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].itemId, 51000);
    EXPECT_EQ(owned[1].itemId, 51005);
}

TEST_F(MaterialRulesTest, ExperienceUnlocksTheFeatureAndEveryAllowedMaterialAtOnce) {
    game::GuestDataHandler::Instance().TryUnlockGuest(60000);
    StartManager();
    std::vector<int> unlocked;
    // Has to listen before the first experience arrives, or an unlock on the way would be missing
    // from the list.
    game::EventMgr::Instance().unlockMaterialEvent.AddListener(
        game::IntEvent::Listener::Static("unlocked", [&](int id) { unlocked.push_back(id); }));
    SetExp(10);
    EXPECT_TRUE(Materials().IsUnlockMaterialSystem());
    EXPECT_FALSE(Materials().IsMaterialZoneUnlock(kForest)) << "the zone waits for its site's tap";
    ASSERT_TRUE(Materials().TryUnlockMaterialZone(kForest).result);
    SetExp(250);
    // Needs of 0 and 200 are both met by 250, and each id is reported once and in table order.
    // Material 51005 belongs to the second zone and stays out.
    EXPECT_EQ(unlocked, (std::vector<int>{51000, 51001}));
}

}  // namespace
}  // namespace orders_test
