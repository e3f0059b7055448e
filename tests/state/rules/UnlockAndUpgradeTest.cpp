/*
 * Checks the spending side of the park: unlocking zones, upgrading buildings and devices, and the
 * conditions that come before them. A test sets coins and experience, calls a rule or a handler,
 * and compares the result's message or code with the stock, the levels and the events raised. The
 * order of effects is checked too, because listeners read the state while an event is running.
 * Messages are compared as toast keys run through the fixture's resolver.
 */
#include "game/core/config/BuildingConfigMgr.h"
#include "game/state/handlers/UnlockConditionHelper.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/state/rules/DeviceRules.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "game/state/rules/ZoneRules.h"
#include "state/rules/EconTestSupport.h"

namespace econ_test {

using P = parkObjIdEnum;
using Prop = PropertyIdEnum;
using State = game::ParkObjStateEnum;

// Records the park-object events and the coin and experience changes on the bus.
void RecordStateEvents(std::vector<std::string>& events) {
    auto& bus = game::EventMgr::Instance();
    // The delegates keep a reference to events, so the vector must outlive the subscriptions; the
    // tests pass the fixture's own member.
    auto onId = [&events](const char* name) {
        return eng::Delegate<parkObjIdEnum>::Static(
            name, [&events, name](parkObjIdEnum id) { events.push_back(std::string(name) + ":" + Id(id)); });
    };
    // These two entries carry no id or amount; they mark when a change was announced among the
    // other events.
    bus.coinChange.AddListener(eng::Delegate<>::Static("coin", [&events] { events.push_back("coin"); }));
    bus.expChange.AddListener(eng::Delegate<>::Static("exp", [&events] { events.push_back("exp"); }));
    bus.buildingUnlock.AddListener(onId("buildingUnlock"));
    bus.deviceUnlock.AddListener(onId("deviceUnlock"));
    bus.deviceUpgradeEvent.AddListener(onId("deviceUpgrade"));
    bus.designerZoneUnlock.AddListener(onId("zoneUnlock"));
    bus.buildingUpgrade.AddListener(eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Static(
        "buildingUpgrade",
        [&events](parkObjIdEnum b, PropertyIdEnum p) { events.push_back("buildingUpgrade:" + Id(b) + "/" + Id(p)); }));
}

TEST_F(EconTest, FirstStartUnlocksTheStartZoneInOrder) {
    // Subscribed before Start(), because the first start itself raises the events under test.
    RecordStateEvents(events_);
    Start();
    // Both buildings announce experience twice, once for each of their two properties, before
    // their own unlock event.
    std::vector<std::string> expected = {"coin",  // the start zone's price of 0
                                         "exp",  "exp", "buildingUnlock:20000", "exp", "exp", "buildingUnlock:20030"};
    // An entry ending in a colon gets the device's id, so one device gives coin,
    // deviceUnlock:34000, exp, deviceUpgrade:34000.
    for (const char* device : {"34000", "34020", "34130", "34001", "34003"})
        for (std::string e : {"coin", "deviceUnlock:", "exp", "deviceUpgrade:"})
            expected.push_back(e.back() == ':' ? e + device : e);
    // The zone's event comes last, so its listeners find the buildings and devices already
    // unlocked.
    expected.push_back("zoneUnlock:10000");
    EXPECT_EQ(events_, expected);
    // Level-1 experience of the four building properties and of the devices.
    EXPECT_EQ(Exp(), 5 + 2 + 4 + 1 + 1 + 2 + 3);
}

TEST_F(EconTest, ZoneUnlockRefusals) {
    Start();
    auto& zones = game::ZoneDataHandler::Instance();
    // Below the 500 that zone 10001 needs, while 1000 coins would cover its price, so its refusal
    // can be put down to experience.
    SetExp(100);
    SetCoins(1000);
    struct Case {
        parkObjIdEnum zone;
        const char* key;
    } cases[] = {
        {P::FoodZone, "showToast_NotUnlockBeforeZone"},   // needs zone 10001
        {P::SkiLowZone, "ShowToast_NoEnoughExp"},         // needs 500
        {P::SkiHighZone, "showToast_UnknownConditions"},  // kind 1002 has no check
        {P::PlayZone, "ShowToast_ConfigError"},           // "1001" without a value
        {P::PlaySnowZone, "showToast_Error"},             // no saved entry
        {P::InitZone, "showToast_Error"},                 // already unlocked
    };
    for (const auto& c : cases) {
        auto result = zones.TryUnlockZone(c.zone);
        EXPECT_FALSE(result.result) << Id(c.zone);
        EXPECT_EQ(result.msg, Toast(c.key)) << Id(c.zone);
        EXPECT_EQ(result.code, game::CallResultEnum::None) << Id(c.zone);
    }
    // Now the condition holds and one coin of the 100 is missing, which brings out the other
    // refusal.
    SetExp(500);
    SetCoins(99);
    EXPECT_EQ(zones.TryUnlockZone(P::SkiLowZone).msg, Toast("ShowToast_ResourceNotEnough"));
    EXPECT_EQ(game::ZoneRules::GetCurCanUnlockZone(), P::None);
    SetCoins(100);
    EXPECT_EQ(game::ZoneRules::GetCurCanUnlockZone(), P::SkiLowZone);
    // Looking for a zone that can be unlocked neither unlocks it nor pays for it.
    EXPECT_FALSE(zones.IsZoneUnlock(P::SkiLowZone));
}

// Mended: a second unlock of an unlocked zone charged its price and granted its buildings' experience again.
TEST_F(EconTest, AnUnlockedZoneIsNeitherChargedNorRewardedTwice) {
    Start();
    SetExp(500);
    // Enough to pay the price of 100 twice, so the second refusal cannot come from a lack of
    // coins; one payment leaves 150.
    SetCoins(250);
    auto& zones = game::ZoneDataHandler::Instance();
    ASSERT_TRUE(zones.TryUnlockZone(P::SkiLowZone).result);
    // Taken after the first unlock, which itself grants experience for the zone's buildings.
    double coins = Coins(), exp = Exp();
    EXPECT_FALSE(zones.TryUnlockZone(P::SkiLowZone).result);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Exp(), exp);
    EXPECT_EQ(coins, 150);
}

TEST_F(EconTest, BuildingUpgradeOrderOfEffects) {
    Start();
    SetCoins(40);
    int levelAtExp = 0;
    double coinsAtExp = 0;
    // This probe samples the level and the coins while the experience event is running, which the
    // values left at the end could not show.
    game::EventMgr::Instance().expChange.AddListener(eng::Delegate<>::Static("probe", [&] {
        levelAtExp = game::BuildingDataHandler::Instance().GetBuildingPropertyLevel(20000, 27000);
        coinsAtExp = Coins();
    }));
    RecordStateEvents(events_);
    RecordPropertyChanges();
    auto result = game::BuildingUpgradeRules::TryUpgrade(P::BuildingTicket, Prop::LineDuration);
    ASSERT_TRUE(result.result);
    EXPECT_EQ(result.msg, Toast("showToast_Success"));
    // Level and star first, then the experience (coins not yet spent), then the spend, then the upgrade event,
    // to which the property's item (subscribed first) answers with its change.
    EXPECT_EQ(levelAtExp, 2);
    EXPECT_EQ(coinsAtExp, 40);
    EXPECT_EQ(events_, (std::vector<std::string>{"exp", "coin", "20000/27000", "buildingUpgrade:20000/27000"}));
    // The price was exactly the 40 coins, and the new level adds 6 experience to the 18 of the
    // first start.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Exp(), 18 + 6);
    EXPECT_DOUBLE_EQ(Value(P::BuildingTicket, Prop::LineDuration), 2.5);
}

TEST_F(EconTest, ThreeStarsRaiseThePhase) {
    Start();
    // Plenty of both, so that the stars and the levels alone decide what happens below.
    SetCoins(1000);
    SetExp(1000);
    auto& buildings = game::BuildingDataHandler::Instance();
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(P::BuildingTicket, Prop::LineDuration).result);
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(P::BuildingTicket, Prop::ParkContainNum).result);
    EXPECT_EQ(buildings.GetBuildingStarNum(P::BuildingTicket), 2);
    // The ticket office's share rises from 20 to 30 beside an unchanged 10, so the park total
    // moves as soon as the upgrade is made.
    EXPECT_DOUBLE_EQ(Value(P::None, Prop::PublicParkContainGuestNum), 10 + 30);
    ASSERT_TRUE(game::BuildingUpgradeRules::TryUpgrade(P::BuildingTicket, Prop::LineDuration).result);
    // The third star is turned into a phase: the phase goes from 1 to 2 and the stars start again
    // at 0.
    EXPECT_EQ(buildings.GetBuildPhase(P::BuildingTicket), 2);
    EXPECT_EQ(buildings.GetBuildingStarNum(P::BuildingTicket), 0);

    double coins = Coins();
    // Two upgrades have taken the line duration to level 3, its last, so this is refused although
    // coins and experience are left.
    auto refused = game::BuildingUpgradeRules::TryUpgrade(P::BuildingTicket, Prop::LineDuration);
    EXPECT_EQ(refused.msg, Toast("showToast_MaxLevel"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(EconTest, BuildingUpgradeRefusalsChangeNothing) {
    Start();
    // The same request is repeated with a growing stock, so each answer names what is still
    // lacking.
    auto upgrade = [] {
        return game::BuildingUpgradeRules::TryUpgrade(P::BuildingSkiLowBelt, Prop::BeltGuestUnitPrice);
    };
    // With 18 experience and no coins both are short; the experience is reported first.
    EXPECT_EQ(upgrade().msg, Toast("ShowToast_NoEnoughExp"));  // needs 50
    SetExp(50);
    EXPECT_EQ(upgrade().msg, Toast("ShowToast_ResourceNotEnough"));  // costs 100
    EXPECT_EQ(game::BuildingDataHandler::Instance().GetBuildingPropertyLevel(20030, 27032), 1);
    EXPECT_EQ(game::BuildingDataHandler::Instance().GetBuildingStarNum(P::BuildingSkiLowBelt), 0);
    // A device's id is no building, and gets the general error.
    EXPECT_EQ(game::BuildingUpgradeRules::TryUpgrade(P::DeviceBelt1, Prop::BeltSpeed).msg, Toast("showToast_Error"));
}

TEST_F(EconTest, QuickUpgradeStatesAndTheirOrder) {
    Start();
    // The config pointer is dereferenced unchecked, so an id passed here must have a row in the
    // fixture's building table.
    auto stateOf = [](parkObjIdEnum id) {
        return game::BuildingUpgradeRules::GetBuildingQuickUpgradeData(
            *game::BuildingConfigMgr::Instance().GetBuildingConfig(id));
    };
    // 20000's candidates sorted by experience: line duration (40 coins), capacity (60 coins).
    auto ticket = stateOf(P::BuildingTicket);
    EXPECT_EQ(ticket.state, State::InsufficientCoin);
    EXPECT_EQ(ticket.needCoin, game::BigNumber(40));
    SetCoins(60);
    EXPECT_EQ(stateOf(P::BuildingTicket).state, State::CanBuy);
    // 20030: its only candidate needs 50 experience.
    auto belt = stateOf(P::BuildingSkiLowBelt);
    EXPECT_EQ(belt.state, State::InsufficientExp);
    EXPECT_EQ(belt.needExp, 50);
    EXPECT_EQ(stateOf(P::BuildingSkiHigh).state, State::NotUnlock);

    // Both properties are put at their last level directly, which leaves the building no
    // candidate.
    auto* ticketStorage = game::BuildingDataHandler::Instance().GetBuildingStorage(P::BuildingTicket);
    ticketStorage->propertyLevelList = {{27000, 3}, {27020, 2}};
    EXPECT_EQ(stateOf(P::BuildingTicket).state, State::MaxLevel);

    // The rows are sorted by state: the belt that lacks experience, then the locked building, then
    // the one at its highest level.
    std::vector<parkObjIdEnum> order;
    for (const auto& row : game::BuildingUpgradeRules::GetQuickUpgradeData()) order.push_back(row.parkObjId);
    EXPECT_EQ(order, (std::vector<parkObjIdEnum>{P::BuildingSkiLowBelt, P::BuildingSkiHigh, P::BuildingTicket}));
}

TEST_F(EconTest, FirstUpgradePropertyIsTheCheapestAffordable) {
    Start();
    // 100 coins cover either candidate, at 40 and 60, and the cheaper is chosen; 10 coins cover
    // neither, which gives None.
    SetCoins(100);
    EXPECT_EQ(game::BuildingUpgradeRules::GetBuildingFirstUpgradeProperty(P::BuildingTicket), Prop::LineDuration);
    SetCoins(10);
    EXPECT_EQ(game::BuildingUpgradeRules::GetBuildingFirstUpgradeProperty(P::BuildingTicket), Prop::None);
}

TEST_F(EconTest, DeviceStatesByLevel) {
    Start();
    using R = game::DeviceRules;
    // The state is that of the level asked about, not of the device. With the mascot at level 1,
    // level 1 is in use and level 2 is for sale; after the upgrade level 1 counts as bought but
    // not used.
    EXPECT_EQ(R::GetDeviceState(P::Mascot, 1), State::Using);
    EXPECT_EQ(R::GetDeviceState(P::Mascot, 2), State::InsufficientCoin);
    EXPECT_EQ(R::GetDeviceState(P::FoodTable2, 1), State::NotUnlock);  // its zone is locked
    EXPECT_EQ(R::GetDeviceState(P::Mascot, 0), State::NotUnlock);      // no such level
    // A higher level of a device that is not unlocked itself has a state of its own, apart from
    // NotUnlock.
    EXPECT_EQ(R::GetDeviceState(P::FoodTable3, 2), State::TargetDeviceNotUnlock);
    SetCoins(30);
    EXPECT_EQ(R::GetDeviceState(P::Mascot, 2), State::CanBuy);
    ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(P::Mascot, false).result);
    EXPECT_EQ(R::GetDeviceState(P::Mascot, 1), State::HasBoughtNotUsing);
    // The 30 coins are spent by now, yet the code names the highest level and not the missing
    // coins.
    auto refused = game::DeviceDataHandler::Instance().TryUpgrade(P::Mascot, false);
    EXPECT_EQ(refused.code, game::CallResultEnum::MaxLevel);
    EXPECT_EQ(game::DeviceDataHandler::Instance().TryUpgrade(P::FoodTable2, false).code,
              game::CallResultEnum::ConditionNotMeet);
}

// The ad is offered when the coins missing lie strictly between 1 and 20 minutes of income.
TEST_F(EconTest, AdAssistedDeviceUnlock) {
    Start();
    // About 1320 a minute in this park, so the offer covers gaps from about 1320 to 26400 coins:
    // 4900 lies inside, 29900 above.
    double income = game::ParkIncomeCalculator::GetEveryMinuteProfit().GetDoubleValue();
    game::BigNumber lack;
    SetCoins(100);
    EXPECT_TRUE(game::DeviceRules::CanWatchAd(P::FoodTable3, lack));
    EXPECT_EQ(lack, game::BigNumber(4900));
    EXPECT_FALSE(game::DeviceRules::CanWatchAd(P::FoodTable4, lack));  // 29900 > 20 minutes
    // Leaves a gap of income - 1, just under one minute's worth.
    SetCoins(5000 - income + 1);
    EXPECT_FALSE(game::DeviceRules::CanWatchAd(P::FoodTable3, lack));  // less than a minute

    SetCoins(100);
    // The ad grants the missing 4900 and the unlock then pays the full 5000, which leaves nothing.
    ASSERT_TRUE(game::DeviceRules::TryUpdateAfterAd(P::FoodTable3).result);
    EXPECT_TRUE(game::DeviceDataHandler::Instance().IsDeviceUnlock(P::FoodTable3));
    EXPECT_EQ(Coins(), 0);
}

// Mended: coins that came in during the ad made the gap negative, and granting it took coins from the player.
TEST_F(EconTest, AdAfterTheCoinsCameInGrantsNothing) {
    Start();
    // 1000 more than the price, so there is no gap to fill: the unlock takes its 5000 and the
    // other 1000 must remain.
    SetCoins(6000);
    ASSERT_TRUE(game::DeviceRules::TryUpdateAfterAd(P::FoodTable3).result);
    EXPECT_EQ(Coins(), 1000);
}

}  // namespace econ_test

namespace econ_test {

// A condition is "-1" or a kind and a value around exactly one comma; the failure names its toast.
TEST_F(EconTest, AConditionIsAKindAndAValueAroundOneComma) {
    Start();
    SetExp(100);
    // Kind 1001 compares experience and is met at equality: 100 passes, 101 fails. Kind 1000 asks
    // for a zone: 10000 is unlocked from the start, 10001 is not.
    struct Case {
        const char* condition;
        const char* failureKey;  // null: met
    };
    const Case cases[] = {
        {"-1", nullptr},
        {"1001,100", nullptr},
        {"1001,101", "ShowToast_NoEnoughExp"},
        {"1000,10000", nullptr},
        {"1000,10001", "showToast_NotUnlockBeforeZone"},
        {"999,1", "showToast_UnknownConditions"},
        {"1001", "ShowToast_ConfigError"},
        {"", "ShowToast_ConfigError"},
        {"1001,1,", "ShowToast_ConfigError"},
        {"1000,,10000", "ShowToast_ConfigError"},
        {",", "showToast_UnknownConditions"},
    };
    for (const Case& c : cases) {
        const game::DataHandlerCallResult met = game::UnlockConditionHelper::CheckIfConditionMeet(c.condition);
        EXPECT_EQ(met.result, c.failureKey == nullptr) << c.condition;
        if (c.failureKey) {
            EXPECT_EQ(met.msg.Text(), game::ResultMessage::OfToastKey(c.failureKey).Text()) << c.condition;
        }
        // The list form gives a plain bool. Its first entry is met, so the second decides, which
        // shows that one met entry does not carry the list.
        EXPECT_EQ(game::UnlockConditionHelper::CheckIfConditionMeet(std::vector<std::string>{"-1", c.condition}),
                  c.failureKey == nullptr)
            << c.condition;
    }
    using Helper = game::UnlockConditionHelper;
    // The entry is found by its kind and not by its place, and its value comes back as text;
    // whether zone 10003 is unlocked plays no part.
    EXPECT_EQ(Helper::GetTargetConditionPropertyStr({"1001,5", "1000,10003"}, Helper::ZoneUnlock), "10003");
    // The extra comma makes the entry malformed, so no value is returned, not even the readable
    // part.
    EXPECT_EQ(Helper::GetTargetConditionPropertyStr({"1000,10003,"}, Helper::ZoneUnlock), std::nullopt);
}

}  // namespace econ_test
