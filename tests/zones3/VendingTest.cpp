/*
 * Follows guests' purchases at the two vending machines: which machine a guest is sent to, how
 * coins pile up inside it, and what happens once it is full. A test unlocks machines by device id,
 * buys until one fills, and samples the manager's choice after each change.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/park/zones/vending/VendingMachine.h"
#include "game/park/zones/vending/VendingMachineMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

using game::parkObjIdEnum;

class VendingTest : public zones3test::ServiceZoneTest {
protected:
    game::VendingMachine& Machine(int i) { return *game::VendingMachineMgr::instance->machines[i].Get(); }
    void Unlock(parkObjIdEnum id) {
        ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(id, true).result);
        RunFrames(2);
    }
    double Stored(parkObjIdEnum id) {
        return game::GamePlaySettlement::GetStoreCoinNumById(static_cast<int>(id)).GetDoubleValue();
    }
    // The machines that forty picks land on.
    std::set<game::VendingMachine*> Picks() {
        // The choice can differ from call to call, so it is sampled forty times. Null goes into
        // the set too, which is how a park with no unlocked machine shows up.
        std::set<game::VendingMachine*> picks;
        for (int i = 0; i < 40; ++i) picks.insert(game::VendingMachineMgr::instance->GetEnableVendingMachine());
        return picks;
    }
    void Buy(game::VendingMachine& machine, int times) {
        for (int i = 0; i < times; ++i) machine.InteractByGuest(&guest);
    }
    zones3test::StandInGuest guest;
};

TEST_F(VendingTest, GuestsAvoidAFullMachineAndFallBackToTheFirstUnlockedOne) {
    BootPark();
    ASSERT_EQ(game::VendingMachineMgr::instance->machines.size(), 2u);
    auto* first = &Machine(0);
    auto* second = &Machine(1);
    EXPECT_EQ(first->machineDeviceId, parkObjIdEnum::VendingMachine1);
    EXPECT_EQ(Picks(), std::set<game::VendingMachine*>{nullptr});

    Unlock(parkObjIdEnum::VendingMachine2);
    EXPECT_EQ(Picks(), std::set<game::VendingMachine*>{second});
    Unlock(parkObjIdEnum::VendingMachine1);
    EXPECT_EQ(Picks(), (std::set<game::VendingMachine*>{first, second}));

    effects->coins.clear();
    // A purchase stores 2 coins, so 75 of them make 150 and the machine still takes guests.
    Buy(*first, 75);
    EXPECT_DOUBLE_EQ(Stored(parkObjIdEnum::VendingMachine1), 150);
    EXPECT_EQ(effects->Count("text"), 0);
    EXPECT_EQ(effects->Count("particles"), 75);
    EXPECT_EQ(Picks(), (std::set<game::VendingMachine*>{first, second}));
    // The 76th purchase still pays and brings the store to 152. The machine now counts as full and
    // drops out of the picks.
    Buy(*first, 1);
    EXPECT_DOUBLE_EQ(Stored(parkObjIdEnum::VendingMachine1), 152);
    EXPECT_EQ(Picks(), std::set<game::VendingMachine*>{second});

    while (!second->IsFullMoney()) Buy(*second, 1);
    // With both full there is nothing better to offer, so the first unlocked machine is picked
    // despite being full.
    EXPECT_EQ(Picks(), std::set<game::VendingMachine*>{first});
    Buy(*first, 1);
    // Buying from a full machine adds nothing: the store stays at 152.
    EXPECT_DOUBLE_EQ(Stored(parkObjIdEnum::VendingMachine1), 152);
}

TEST_F(VendingTest, WithTheFirstMachineLockedAFullSecondOneIsStillTheGuestsMachine) {
    BootPark();
    Unlock(parkObjIdEnum::VendingMachine2);
    auto* second = &Machine(1);
    while (!second->IsFullMoney()) Buy(*second, 1);
    // The fallback skips a locked machine, so the full second one is returned instead of the first
    // or null.
    EXPECT_EQ(Picks(), std::set<game::VendingMachine*>{second});
}

}  // namespace
