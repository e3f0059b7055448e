#include <gtest/gtest.h>

#include <vector>

#include "game/park/zones/food/FoodZoneBarTable.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/food/FoodZoneShop.h"
#include "game/park/zones/food/FoodZoneTable.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

using game::parkObjIdEnum;

class FoodCourtTest : public zones3test::ServiceZoneTest {
protected:
    void OpenFoodCourt() {
        BootPark();
        ASSERT_NE(game::FoodZoneMgr::instance, nullptr);
        UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone});
    }
    game::FoodZoneMgr& Zone() { return *game::FoodZoneMgr::instance; }
    double Coins() { return game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(); }
    // Climbs one level at a time and stops at the first refusal. A device already at the level is
    // left alone, so callers must ask for rising levels.
    void Upgrade(parkObjIdEnum id, int toLevel) {
        while (game::DeviceDataHandler::Instance().GetDeviceLevel(id) < toLevel)
            ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(id, true).result);
        RunFrames(2);
    }
    zones3test::StandInGuest guest;
};

TEST_F(FoodCourtTest, AShopStoresItsTakingsAndTheBarAndTablesPayAtOnce) {
    OpenFoodCourt();
    game::FoodZoneShop* shop = Zone().GetShopById(parkObjIdEnum::WestFoodShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Zone().GetShopById(parkObjIdEnum::Mascot), nullptr);
    auto buying = shop->TryHandleBuying(&guest);
    ASSERT_TRUE(buying);
    EXPECT_FLOAT_EQ(buying->duration, 1);
    // Emptied so that the counts below cover this one sale.
    effects->coins.clear();
    double coins = Coins();
    buying->complete();
    EXPECT_DOUBLE_EQ(game::GamePlaySettlement::GetStoreCoinNumById(34080).GetDoubleValue(), 6);
    // The 6 coins wait in the shop's store under its id; the player's own coins do not move until
    // the store is clicked.
    EXPECT_DOUBLE_EQ(Coins(), coins);
    EXPECT_EQ(effects->Count("particles"), 1);
    EXPECT_EQ(effects->Count("text"), 0);

    game::PathFindingNode* place = Zone().GetBarTableInteractPoint();
    ASSERT_NE(place, nullptr);
    auto drink = Zone().barTable->TrySit(&guest, *place);
    EXPECT_FLOAT_EQ(drink->duration, 1.4f);
    drink->complete();
    // The coins noted before the sale still serve as the base, because the shop paid nothing out.
    EXPECT_NEAR(Coins() - coins, 4.8, 1e-6);

    game::FoodZoneTable* table = Zone().GetRandomFreeTable();
    ASSERT_NE(table, nullptr);
    auto free = table->GetFree();
    ASSERT_TRUE(free);
    ASSERT_EQ(free->size(), 4u);
    auto meal = table->TrySit(&guest, free->front());
    ASSERT_TRUE(meal);
    EXPECT_FLOAT_EQ(meal->duration, 10);
    EXPECT_EQ(meal->sitPos, free->front()->sitPos);
    // The chair is taken as soon as TrySit answers, not when the meal ends.
    EXPECT_FALSE(free->front()->IsFree());
    coins = Coins();
    meal->complete();
    EXPECT_TRUE(free->front()->IsFree());
    EXPECT_NEAR(Coins() - coins, 2.4, 1e-6);

    coins = Coins();
    shop->storeCoinHandler->OnClick();
    // Collecting pays 7.2 for the 6 stored, 1.2 times as much, so the stored number is not yet the
    // final income.
    EXPECT_NEAR(Coins() - coins, 7.2, 1e-6);
}

TEST_F(FoodCourtTest, ChairsAreTakenOnceAndFullTablesOfferNone) {
    OpenFoodCourt();
    // One eater for each of the court's 24 chairs; the fixture's own guest is the one too many.
    std::vector<zones3test::StandInGuest> eaters(24);
    size_t next = 0;
    game::FoodZoneTable* first = Zone().tables[0].Get();
    game::FoodZoneChair* chair = first->GetFreeChair();
    ASSERT_TRUE(first->TrySit(&eaters[next++], chair));
    EXPECT_FALSE(first->TrySit(&guest, chair));
    for (const auto& table : Zone().tables)
        while (game::FoodZoneChair* free = table->GetFreeChair()) ASSERT_TRUE(table->TrySit(&eaters[next++], free));
    EXPECT_EQ(next, 24u);
    EXPECT_EQ(Zone().GetRandomFreeTable(), nullptr);
    // A null chair is refused with an empty answer, so callers may pass on GetFreeChair's result
    // unchecked.
    EXPECT_FALSE(first->TrySit(&guest, nullptr));
}

// The answers are kept and handed out again once the guest has let go: one that seated a guest on the second
// chair and now seats one on the first frees the first at its end, not the second.
TEST_F(FoodCourtTest, AReusedMealFreesItsOwnChair) {
    OpenFoodCourt();
    game::FoodZoneTable* table = Zone().tables[0].Get();
    game::FoodZoneChair* firstChair = table->chairs[0].get();
    game::FoodZoneChair* secondChair = table->chairs[1].get();
    zones3test::StandInGuest a, b, c;
    auto first = table->TrySit(&a, firstChair);
    auto second = table->TrySit(&b, secondChair);
    ASSERT_TRUE(first && second);
    first->complete();
    second->complete();
    // A bare pointer, used only to compare addresses: holding another owner would keep the answer
    // from counting as free. As `first` is still held, the second answer is the only one that can
    // come back.
    const game::GuestHandleWithPosResult* kept = second.get();
    second.reset();
    auto meal = table->TrySit(&c, firstChair);
    ASSERT_TRUE(meal);
    EXPECT_EQ(meal.get(), kept) << "the free answer is handed out again";
    EXPECT_EQ(meal->sitPos, firstChair->sitPos);
    // Someone must sit on the second chair again, or a meal wrongly freeing it would go unnoticed.
    ASSERT_TRUE(table->TrySit(&guest, secondChair));
    const double coins = Coins();
    meal->complete();
    EXPECT_TRUE(firstChair->IsFree());
    EXPECT_FALSE(secondChair->IsFree());
    // A callback left over from the answer's earlier use would pay a second time and give 4.8.
    EXPECT_NEAR(Coins() - coins, 2.4, 1e-6) << "paid once, as every meal";
}

TEST_F(FoodCourtTest, TheBarOpensTwoPlacesPerTwoLevelsAndATableEatsFasterAfterItsUpgrade) {
    OpenFoodCourt();
    struct Case {
        int level;
        size_t places;
    };
    // Places follow 2 * ((level + 1) / 2) in whole numbers: level 1 gives 2, level 3 gives 4 and
    // level 10 gives 2 * 5 = 10.
    for (const Case& c : {Case{1, 2}, Case{3, 4}, Case{10, 10}}) {
        Upgrade(parkObjIdEnum::BarTable, c.level);
        EXPECT_EQ(Zone().barTable->point.size(), c.places) << "level " << c.level;
    }
    game::FoodZoneTable* table = Zone().tables[0].Get();
    Upgrade(table->tableDeviceId, 2);
    auto meal = table->TrySit(&guest, table->GetFreeChair());
    ASSERT_TRUE(meal);
    // Level 2 takes one second off the 10 that a meal lasts at the first level.
    EXPECT_FLOAT_EQ(meal->duration, 9);
}

TEST_F(FoodCourtTest, ALockedCourtOffersNothing) {
    // Boots without unlocking: the zone manager and its tables exist even then, so each call must
    // answer null by itself while the zone's objects stay hidden.
    BootPark();
    EXPECT_EQ(Zone().GetShopById(parkObjIdEnum::WestFoodShop)->TryHandleBuying(&guest), nullptr);
    EXPECT_EQ(Zone().GetBarTableInteractPoint(), nullptr);
    EXPECT_EQ(Zone().GetRandomFreeTable(), nullptr);
    EXPECT_EQ(Zone().tables[0]->GetFree(), nullptr);
    EXPECT_FALSE(Zone().ZoneSceneObjContainer->activeSelf());
}

}  // namespace
