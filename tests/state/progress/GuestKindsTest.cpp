/*
 * Checks how guest kinds gain experience, unlock and appear in lists. CalculateLevelUp only works
 * out numbers, while TryGainExp refuses bad requests first, then updates the stored kind and its
 * multipliers and saves the park. The park record holds an entry for each kind, locked or not, and
 * the lists and counts are drawn from a narrower set. Start() has to come first, since it creates
 * or loads those entries.
 */
#include "core/util/LogCapture.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "state/progress/ProgressTestSupport.h"

namespace {

using game::EventMgr;
using game::GuestDataHandler;
using progress_test::ProgressTest;

using GuestKindsTest = ProgressTest;

TEST_F(GuestKindsTest, LevelUpsCarrySurplusExperienceAndStopAtTheMaximumKeepingTheRest) {
    Start();
    struct Case {
        int level, exp, gain, wantLevel, wantExp;
    };
    // Kind 60000 needs 100, 150, 300 at levels 1 to 3 and 50 at level 9; the maximum level is 10.
    const Case cases[] = {
        {1, 20, 250, 3, 20},   // 20 + 250 - 100 - 150
        {1, 0, 99, 1, 99},     // short of the first need
        {1, 0, 100, 2, 0},     // exactly the need
        {9, 0, 500, 10, 450},  // the maximum keeps what is left, above its own need
        {10, 450, 1000, 10, 1450},
    };
    auto& guests = GuestDataHandler::Instance();
    for (const Case& c : cases) {
        int level = 0, exp = 0;
        // The results come back through the last two arguments. In the first case 270 - 100 leaves
        // 170 at level 2, then 170 - 150 leaves 20 at level 3, which is short of 300, so it stops
        // there.
        guests.CalculateLevelUp(60000, c.gain, c.level, c.exp, level, exp);
        EXPECT_EQ(level, c.wantLevel) << c.level << "+" << c.gain;
        EXPECT_EQ(exp, c.wantExp) << c.level << "+" << c.gain;
    }
}

TEST_F(GuestKindsTest, GainingExperienceLevelsTheKindUpdatesItsMultipliersAndSavesUntilTheMaximum) {
    Start();
    auto& guests = GuestDataHandler::Instance();
    ASSERT_TRUE(guests.IsUnlock(60000));  // a reward of rating level 1

    // The kind is still locked, so even a valid amount is refused. A negative amount is refused
    // for an unlocked kind, while 0 counts as a success.
    EXPECT_EQ(guests.TryGainExp(60001, 10).msg, "顾客未解锁或顾客ID输入有误");
    EXPECT_EQ(guests.TryGainExp(60000, -1).msg, "获得经验值不能为负数");
    EXPECT_TRUE(guests.TryGainExp(60000, 0).result);

    // 270 - 100 - 150 = 20 at level 3. The exact remainder also shows that the calls above added
    // nothing.
    ASSERT_TRUE(guests.TryGainExp(60000, 270).result);
    EXPECT_EQ(guests.GetGuestStorageModelById(60000)->level, 3);
    EXPECT_EQ(guests.GetGuestStorageModelById(60000)->guestExp, 20);
    // The multipliers change within the same call, without a restart.
    EXPECT_FLOAT_EQ(guests.guestIdAndProfitDict[60000].normalProfit, 1.3f);
    EXPECT_FLOAT_EQ(guests.guestIdAndProfitDict[60000].attributeProfit, 1.15f);
    EXPECT_NE(ParkFile().find(R"({"id":60000,"isUnlock":true,"level":3,"guestExp":20})"), std::string::npos);

    // Far more than the remaining levels need. At the maximum TryGainExp refuses further gains,
    // although CalculateLevelUp by itself would go on adding them up.
    ASSERT_TRUE(guests.TryGainExp(60000, 100000).result);
    EXPECT_TRUE(guests.IsGuestMaxLevel(60000));
    EXPECT_EQ(guests.TryGainExp(60000, 1).msg, "顾客已经满级");

    game::GuestInfoDto top = guests.GetGuestInfoDto(60000);
    EXPECT_EQ(top.level, 10);
    EXPECT_FLOAT_EQ(top.nowProfit, 1.0f);
    EXPECT_EQ(top.nextLevelProfit, 0);  // nothing above the maximum
}

TEST_F(GuestKindsTest, UnlocksAnnounceOnceAndTheListsLeaveOutTheSchoolChildren) {
    Start();
    auto& guests = GuestDataHandler::Instance();
    std::vector<int> unlocked;
    // Added after Start(), so the unlock of 60000 during the start stays out of the list.
    EventMgr::Instance().guestUnlock.AddListener(
        eng::Delegate<int>::Static("unlock", [&](int id) { unlocked.push_back(id); }));
    testutil::LogCapture log;

    // True means that the kind is unlocked now, whether or not this call did it; the event is what
    // tells the two apart. An unknown id gives false.
    EXPECT_TRUE(guests.TryUnlockGuest(60000));  // already unlocked: no event
    EXPECT_TRUE(guests.TryUnlockGuest(60100));
    EXPECT_TRUE(guests.TryUnlockGuest(60003));
    EXPECT_FALSE(guests.TryUnlockGuest(61234));
    EXPECT_TRUE(log.Contains("Get guest storage error, id: 61234"));
    EXPECT_EQ(unlocked, (std::vector<int>{60100, 60003}));

    // 60100 was unlocked above but is left out here, and the total is 3 although the park holds 4
    // entries.
    EXPECT_EQ(guests.GetUnlockedGuestList(), (std::vector<int>{60000, 60003}));
    EXPECT_EQ(guests.GetGuestCurUnlockNum(), 2);
    EXPECT_EQ(guests.GetGuestTotalNum(), 3);
    auto views = guests.GetAllGuestInfoDtos();
    ASSERT_TRUE(views.has_value());
    EXPECT_EQ(views->size(), 3u);
}

TEST_F(GuestKindsTest, ANewParkGetsOneEntryPerKindAndALevelZeroLoadsAsLevelOne) {
    Start();
    EXPECT_EQ(Park().guestStorage.size(), 4u);
    // Entry 1 is kind 60001. The zero reaches the file, and loading raises it to 1 without adding
    // a second entry for the kind.
    Park().guestStorage.at(1).level = 0;
    game::MainDataHandler::SaveLocalData();
    Reload();
    const auto* kind = GuestDataHandler::Instance().GetGuestStorageModelById(60001);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->level, 1);
    EXPECT_EQ(Park().guestStorage.size(), 4u);
}

}  // namespace
