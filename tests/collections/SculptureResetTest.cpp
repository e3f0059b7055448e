/*
 * Builds up a collection with five unlocked sculptures, one of them levelled, and a chest opened
 * once, then resets it and checks the sculptures, the chest and the book together.
 */
#include <gtest/gtest.h>

#include "game/startup/GameTreasureHuntServices.h"
#include "tests/collections/CollectionsTestSupport.h"

namespace collections_test {
namespace {

// The hunt window's developer reset reaches the real collection through the game's hunt services.
TEST_F(CollectionsTest, TheDeveloperResetLocksEverySculptureAndRewindsTheChestAndTheBook) {
    Start();
    for (int id = 53101; id < 53106; ++id) Unlock(id);
    // The level gain is what gives the book a profit to lose: locked sculptures count at level 1
    // too, so unlocking alone would not raise the total.
    ASSERT_TRUE(UseSculpture(53101, 8).result);
    ASSERT_TRUE(Chest().TryOpenChest(Park().treasureChests.front().chestId).result);
    ASSERT_EQ(Park().treasureChests.front().level, 2);
    Book().UpdateSnowSculptureStatisticalDTO();
    ASSERT_EQ(Book().GetSnowSculptureStatisticalDTO()->curNum, 5);
    const float profitBefore = Book().GetSnowSculptureStatisticalDTO()->totalProfit;

    game::GameTreasureHuntServices().ResetSnowSculptures();

    for (const auto& entry : Park().snowSculptures) {
        SCOPED_TRACE(entry.id);
        EXPECT_FALSE(entry.isUnlocked);
        EXPECT_FALSE(entry.isNew);
        EXPECT_EQ(entry.level, 1);
        EXPECT_EQ(entry.exp, 0);
    }
    EXPECT_EQ(Park().treasureChests.front().level, 1);
    EXPECT_FALSE(Park().treasureChests.front().isOpenedLastChest);
    // UpdateSnowSculptureStatisticalDTO is not called again after the reset, so the reset itself
    // has to bring the book's numbers up to date.
    EXPECT_EQ(Book().GetSnowSculptureStatisticalDTO()->curNum, 0);
    EXPECT_LT(Book().GetSnowSculptureStatisticalDTO()->totalProfit, profitBefore) << "53101 is back at level 1";
}

}  // namespace
}  // namespace collections_test
