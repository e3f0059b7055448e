/*
 * Checks how property values are put together from zones, buildings and devices, and which changes
 * are announced. Values asked for under P::None belong to the whole park and combine what its
 * objects contribute; the others belong to one object. Once GamePropertyMgr has been set up in
 * Start(), unlock and upgrade events make it work values out again, so the event recorder is
 * normally added after that.
 */
#include "game/state/handlers/ZoneDataHandler.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

using P = parkObjIdEnum;
using Prop = PropertyIdEnum;

// Ticket price = (sum of the unlocked zones' prices) x product of (1 + percentage / 100) over the devices.
TEST_F(EconTest, TicketPriceIsZoneSumTimesDevicePercentages) {
    Start();
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicTicketPrice), 100 * 1.5);
    EXPECT_EQ(Properties().GetTicketPrice(), 150);

    // Exactly what zone 10001 asks for: 500 experience as its condition and 100 coins as its
    // price.
    SetExp(500);
    SetCoins(100);
    ASSERT_TRUE(game::ZoneDataHandler::Instance().TryUnlockZone(P::SkiLowZone).result);
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicTicketPrice), (100 + 200) * 1.5);

    SetCoins(30);
    RecordPropertyChanges();
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(P::Mascot, false).result);
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicTicketPrice), (100 + 200) * 2.0);
    // The mascot's own value first, then its contribution announces the ticket price twice and itself.
    EXPECT_EQ(events_, (std::vector<std::string>{"34000/36000", "0/45001", "0/45001", "34000/36001"}));
}

TEST_F(EconTest, ParkWideCapacityAndLeasePriceAreSums) {
    Start();
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicParkContainGuestNum), 10 + 20);
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicLeasePrice), 7);
    EXPECT_EQ(Properties().GetEveryMinuteGuestNum(), 10);
}

TEST_F(EconTest, ValuesBeforeStartUpAnnounceNothing) {
    // Recording begins before Start() here, the other way round from the other tests, to catch
    // anything start-up would announce.
    RecordPropertyChanges();
    Start();
    EXPECT_TRUE(events_.empty());
    EXPECT_DOUBLE_EQ(Value(P::BuildingTicket, Prop::LineDuration), 3);
}

TEST_F(EconTest, GettersAndTheirDefaults) {
    Start();
    // A locked building's property: an item holding 0.
    EXPECT_FLOAT_EQ(Properties().TryGetPropertyValue(P::BuildingSkiHigh, Prop::CableGuestUnitPrice, 7.5f), 7.5f);
    EXPECT_EQ(Properties().TryGetPropertyValue(P::BuildingSkiHigh, Prop::CableGuestUnitPrice, 4), 4);
    // A held 0 makes the float and int getters fall back to their default, while this one hands
    // out the 0 itself instead of 9.
    EXPECT_EQ(Properties().TryGetPropertyValue(P::BuildingSkiHigh, Prop::CableGuestUnitPrice, game::BigNumber(9)),
              game::BigNumber::ZERO);
    // No item at all: every getter gives its default.
    EXPECT_EQ(Properties().TryGetPropertyValue(P::DeviceBelt1, Prop::SellPrice, game::BigNumber(9)),
              game::BigNumber(9));
    EXPECT_FLOAT_EQ(Properties().TryGetPropertyValue(P::BuildingTicket, Prop::LineDuration, 1.0f), 3.0f);
    EXPECT_EQ(Properties().TryGetPropertyValue(P::BuildingTicket, Prop::LineDuration, 1), 3);
}

TEST_F(EconTest, DeviceLevelAboveTheTableReadsTheLastLevel) {
    Start();
    game::DeviceDataHandler::Instance().GetDeviceStorage(P::FoodTable1)->level = 5;
    EXPECT_DOUBLE_EQ(game::GamePropertyMgr::GetBasePropertyValue(P::FoodTable1, Prop::SellPrice), 10);
}

TEST_F(EconTest, BuildingUpgradeResetsOnePropertyAndUnlockResetsAll) {
    Start();
    RecordPropertyChanges();
    // Raised by hand without an upgrade: the property is announced although its level has not
    // changed.
    game::EventMgr::Instance().buildingUpgrade.Invoke(P::BuildingTicket, Prop::LineDuration);
    EXPECT_EQ(events_, (std::vector<std::string>{"20000/27000"}));

    events_.clear();
    // The flag must be set before the event, since the values are worked out from the storage when
    // the event arrives.
    game::BuildingDataHandler::Instance().GetBuildingStorage(P::BuildingSkiHigh)->isUnlocked = true;
    game::EventMgr::Instance().buildingUnlock.Invoke(P::BuildingSkiHigh);
    EXPECT_EQ(events_, (std::vector<std::string>{"20040/27052", "20040/27053"}));
    EXPECT_DOUBLE_EQ(Value(P::BuildingSkiHigh, Prop::CableGuestUnitPrice), 20);
}

}  // namespace econ_test
