/*
 * Checks the views that the handlers build from configuration rows and saved records, for
 * buildings, devices and guest kinds. A building view looks levels up in the park record when
 * asked, a device view turns property texts into the type the caller wants, and guest multipliers
 * sit in a dictionary that reflects the saved levels after a start. Lookups that find nothing
 * answer with a fallback value or an empty view.
 */
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "tests/core/util/LogCapture.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;

using ViewRecordsTest = StateTest;

TEST_F(ViewRecordsTest, ABuildingViewReadsTheLiveLevelsOfTheParkRecord) {
    Start();
    auto view = BuildingDataHandler::Instance().GetBuildingData(parkObjIdEnum::BuildingTicket);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->buildingConfig);
    EXPECT_EQ(view->propertyIdList,
              (std::vector<PropertyIdEnum>{static_cast<PropertyIdEnum>(27000), static_cast<PropertyIdEnum>(27001)}));
    EXPECT_TRUE(view->IsUnlock());
    EXPECT_EQ(view->GetLevelById(27001), 1);

    // The view was made before this change, so reading 4 through it shows that it holds no copy of
    // the levels. Entry 1 of the list belongs to property 27001.
    BuildingDataHandler::Instance().GetBuildingStorage(parkObjIdEnum::BuildingTicket)->propertyLevelList[1].level = 4;
    EXPECT_EQ(view->GetLevelById(27001), 4);
    EXPECT_EQ(view->GetPhase(parkObjIdEnum::BuildingTicket), 1);

    testutil::LogCapture logs;
    // 27030 is not among this building's two properties, so the lookup answers -1 and logs the id.
    EXPECT_EQ(view->GetLevelById(27030), -1);
    EXPECT_TRUE(logs.Contains("BuildingDTO GetLevelById error -> 27030"));
    // The handler gives no view for this building, so the case of a view without a configuration
    // row is constructed by hand below.
    EXPECT_FALSE(BuildingDataHandler::Instance().GetBuildingData(parkObjIdEnum::BuildingOrder));

    BuildingDTO orphan(parkObjIdEnum::BuildingOrder, nullptr);
    EXPECT_FALSE(orphan.buildingConfig);
    // The list stays unset, which differs from an empty list; the level lookup must cope with that
    // and still answer -1.
    EXPECT_FALSE(orphan.propertyIdList);
    EXPECT_TRUE(logs.Contains("BuildingDTO error!!! config == null"));
    EXPECT_EQ(orphan.GetLevelById(27000), -1);
}

TEST_F(ViewRecordsTest, ADeviceViewAnswersItsRowsPropertiesOrTheirDefaults) {
    Start();
    auto view = DeviceDataHandler::Instance().GetUsingDeviceData(parkObjIdEnum::FoodTable1);
    ASSERT_TRUE(view);
    // This id is the number of the configuration row, not of the device. FoodTable1 has the rows 1
    // and 2 as its group, and FoodTable2 answers with row 3 further down.
    EXPECT_EQ(view->id, 1);
    EXPECT_EQ(view->deviceIdEnum, parkObjIdEnum::FoodTable1);
    EXPECT_EQ(view->level, 1);
    EXPECT_TRUE(view->isUnlock);
    EXPECT_EQ(view->GetUpgradeSpend().itemId, BigNumItemData::COIN);
    ASSERT_EQ(view->GetGroupConfig().size(), 2u);
    EXPECT_EQ(view->GetGroupConfig()[1]->id, 2);

    EXPECT_EQ(view->GetPropertyStrById(PropertyIdEnum::SellPrice), "12.5");
    // The type of the default selects the form of the result: the stored text is read as a float,
    // an int or a BigNumber accordingly.
    EXPECT_FLOAT_EQ(view->TryGetPropertyValue(PropertyIdEnum::SellPrice, 0.0f), 12.5f);
    EXPECT_EQ(view->TryGetPropertyValue(PropertyIdEnum::CommonUseDuration, 0), 4);
    EXPECT_TRUE(view->TryGetPropertyValue(PropertyIdEnum::MaxStoreCoin, BigNumber(0)) == 1500);

    testutil::LogCapture logs;
    // Missing from the row: the default, whatever its form.
    EXPECT_FLOAT_EQ(view->TryGetPropertyValue(PropertyIdEnum::MaxStorePraiseValue, 2.5f), 2.5f);
    EXPECT_EQ(view->TryGetPropertyValue(PropertyIdEnum::MaxStorePraiseValue, 7), 7);
    EXPECT_TRUE(view->TryGetPropertyValue(PropertyIdEnum::MaxStorePraiseValue, BigNumber(9)) == 9);
    // Present but not a number: the default, logged.
    EXPECT_EQ(view->TryGetPropertyValue(PropertyIdEnum::DeviceNum, 3), 3);
    EXPECT_TRUE(logs.Contains("device property text unreadable, id: 1, property: 36012, text: two"));

    // A locked device still has a view, with its flag false; a device without a row gives an empty
    // view and a log line.
    auto locked = DeviceDataHandler::Instance().GetUsingDeviceData(parkObjIdEnum::FoodTable2);
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->isUnlock);
    EXPECT_EQ(locked->id, 3);
    EXPECT_FALSE(DeviceDataHandler::Instance().GetUsingDeviceData(parkObjIdEnum::FoodTable3));
    EXPECT_TRUE(logs.Contains("get device config error, config is null, id:"));
}

TEST_F(ViewRecordsTest, GuestMultipliersFollowTheSavedLevelAndAreZeroWithoutALevelRow) {
    Start();
    auto& guests = GuestDataHandler::Instance();
    EXPECT_EQ(guests.guestIdAndProfitDict.at(60000), (NormalAndAttributeProfit{1.25f, 1.5f}));
    // Kind 60001 has an entry of zeros rather than none; at() would throw if the key were missing.
    EXPECT_EQ(guests.guestIdAndProfitDict.at(60001), (NormalAndAttributeProfit{0, 0}));

    // The level is written straight into the record, so it is saved and loaded again before the
    // multipliers of level 2 are expected.
    guests.GetGuestStorageModelById(60000)->level = 2;
    MainDataHandler::SaveLocalData();
    Restart();
    EXPECT_EQ(GuestDataHandler::Instance().guestIdAndProfitDict.at(60000), (NormalAndAttributeProfit{1.75f, 2.5f}));
}

}  // namespace
