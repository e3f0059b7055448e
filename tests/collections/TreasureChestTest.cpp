/*
 * Opens the sculpture chest level by level and checks its pay, its cards, its red dot and its
 * refusals. The number of unlocked sculptures decides how far the chest can go, so each test
 * begins by unlocking as many as it needs. An opening pays coins and maybe cards, then raises the
 * stored level; at the last level it sets a flag instead. The dot is checked both on the chest and
 * through the main page's queries.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/EventMgr.h"
#include "game/startup/GameMainPageQueries.h"
#include "game/ui/IMainPageQueries.h"
#include "game/ui/RedPointMgr.h"
#include "game/ui/RedPointPos.h"
#include "tests/collections/CollectionsTestSupport.h"

namespace collections_test {
namespace {

using game::TreasureChestIdEnum;
constexpr auto kChest = TreasureChestIdEnum::SnowSculptureTreasure;

// Adds a start with n unlocked sculptures, the income the expected pay is worked out from, and a
// record of the red dots cleared.
class ChestTest : public CollectionsTest {
protected:
    void StartWithSculptures(int n) {
        Start();
        for (int id = 53101; id < 53101 + n; ++id) Unlock(id);
        // Read after the unlocks, so it is the income in force when the chest pays.
        income_ = Income();
        game::EventMgr::Instance().RedPointClearEvent.AddListener(eng::Delegate<game::RedPointPos>::Static(
            "record", [this](game::RedPointPos pos) { cleared_.push_back(static_cast<int>(pos)); }));
    }
    double income_ = 0;
    // Positions in the order they were cleared, as plain numbers.
    std::vector<int> cleared_;
};

// Shipped chest: level L pays 30 x 2^(L-1) minutes of income; levels 2 to 5 add 52001, 52003, 52002 and 3 x 52800.
TEST_F(ChestTest, FiveSculpturesOpenThreeLevelsAndTheDotClearsWhenTheNextIsOutOfReach) {
    StartWithSculptures(5);
    EXPECT_NEAR(income_, 1320.2, 1e-3);
    EXPECT_TRUE(Chest().ShouldShowCanOpenChestRedPoint());
    // A card of 0 means that the level gives none. The dot stays through two openings and clears
    // with the third, because the next level needs 7 sculptures and only 5 are unlocked.
    struct Step {
        double minutes;
        int card;
        bool dotCleared;
    } steps[] = {{30, 0, false}, {60, 52001, false}, {120, 52003, true}};
    for (size_t i = 0; i < 3; ++i) {
        const double coins = Coins();
        const double card = steps[i].card ? Owned(steps[i].card) : 0;
        auto opened = Chest().TryOpenChest(kChest);
        ASSERT_TRUE(opened.result) << "level " << i + 1 << ": " << opened.msg;
        EXPECT_NEAR(Coins() - coins, steps[i].minutes * income_, 1e-3) << "level " << i + 1;
        if (steps[i].card) {
            EXPECT_EQ(Owned(steps[i].card), card + 1) << "level " << i + 1;
        }
        EXPECT_EQ(!cleared_.empty(), steps[i].dotCleared) << "level " << i + 1;
        // Opening level 1 (i = 0) leaves the chest at level 2, hence i + 2.
        EXPECT_EQ(Chest().GetTreasureChestStorageModelById(kChest)->level, static_cast<int>(i) + 2);
    }
    EXPECT_EQ(cleared_, std::vector<int>{402});
    const double coins = Coins();
    auto refused = Chest().TryOpenChest(kChest);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.msg, "当前雪雕不够打开宝箱的条件，需要7个雪雕");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Chest().GetTreasureChestStorageModelById(kChest)->level, 4);
}

// The main page's chest dot, through the queries the game installs, counts only the sculptures unlocked, as the
// chest does.
TEST_F(ChestTest, TheMainPageChestDotAgreesWithTheChestAtEveryLevel) {
    StartWithSculptures(5);
    game::IMainPageQueries::Install(std::make_shared<game::GameMainPageQueries>());
    // Compares four times, before the first opening and after each of the three that five
    // sculptures allow.
    for (int opened = 0; opened <= 3; ++opened) {
        EXPECT_EQ(game::RedPointMgr::Instance().ShouldShowIllustratedBookCanOpenSnowSculptureChestRedPoint(),
                  Chest().ShouldShowCanOpenChestRedPoint())
            << "after " << opened << " openings";
        if (opened < 3) {
            ASSERT_TRUE(Chest().TryOpenChest(kChest).result);
        }
    }
    // Fixes the final value itself, since two dots that both stayed on would also agree.
    EXPECT_FALSE(game::RedPointMgr::Instance().ShouldShowIllustratedBookCanOpenSnowSculptureChestRedPoint());
    // The installed queries are global, so they are taken out again for the tests that follow.
    game::IMainPageQueries::Install(nullptr);
}

TEST_F(ChestTest, TenSculpturesFinishTheChestInFiveOpenings) {
    StartWithSculptures(10);
    const double coins = Coins();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Chest().TryOpenChest(kChest).result) << i;
    // The five levels pay 30 + 60 + 120 + 240 + 480 = 930 minutes.
    EXPECT_NEAR(Coins() - coins, 930 * income_, 1e-2);
    for (int card : {52001, 52003, 52002}) EXPECT_EQ(Owned(card), 1) << card;
    EXPECT_EQ(Owned(52800), 3);
    // The fifth opening has no higher level to move to, so the level stays at 5 and only the flag
    // tells a finished chest from one waiting at level 5.
    EXPECT_EQ(Chest().GetTreasureChestStorageModelById(kChest)->level, 5);
    EXPECT_TRUE(Chest().IsOpenedLastChest(kChest));
    EXPECT_FALSE(Chest().ShouldShowCanOpenChestRedPoint());
    auto sixth = Chest().TryOpenChest(kChest);
    EXPECT_FALSE(sixth.result);
    EXPECT_EQ(sixth.msg, "宝箱已满级");
    EXPECT_NEAR(Coins() - coins, 930 * income_, 1e-2);
}

TEST_F(ChestTest, AFreshRecordGainsTheChestAndAnOpeningIsSaved) {
    StartWithSculptures(1);
    ASSERT_EQ(Park().treasureChests.size(), 1u);
    EXPECT_EQ(Park().treasureChests[0].chestId, kChest);
    EXPECT_EQ(Park().treasureChests[0].level, 1);
    EXPECT_FALSE(Park().treasureChests[0].isOpenedLastChest);
    ASSERT_TRUE(Chest().TryOpenChest(kChest).result);
    // Read after the opening, so equal coins after the restart mean that the pay was saved along
    // with the level.
    const double coins = Coins();
    Restart();
    ASSERT_EQ(Park().treasureChests.size(), 1u);
    EXPECT_EQ(Park().treasureChests[0].level, 2);
    EXPECT_DOUBLE_EQ(Coins(), coins);
    EXPECT_TRUE(Entry(53101).isUnlocked) << "the sculpture reached the file with the chest's save";
}

TEST_F(ChestTest, AMissingChestRefusesAndHasNoDot) {
    StartWithSculptures(3);
    // Three sculptures are enough for level 1, so the refusal can only come from the missing chest
    // entry.
    Park().treasureChests.clear();
    auto refused = Chest().TryOpenChest(kChest);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.msg, "获取宝箱DTO失败");
    EXPECT_FALSE(Chest().ShouldShowCanOpenChestRedPoint());
}

}  // namespace
}  // namespace collections_test
