/*
 * Translates park object ids into names through one fixed table, with the digits of the id as the
 * fallback, so a caller gets a non-empty string for whatever number it passes.
 */
#include "game/park/scene/ParkObjIdName.h"

#include <unordered_map>

namespace game {

// The result is a new string owned by the caller. Id 20010 gives "BuildingLease" and an id outside
// the table, such as 12345, gives "12345". Id 0 has an entry, so it gives "None" and not "0".
std::string parkObjIdName(int id) {
    // Built once, at the first call, and only read afterwards. The entries need no order, since
    // the lookup is by hash, but each id may stand here only once: a repeated key compiles, and
    // just one of its names is kept.
    static const std::unordered_map<int, const char*> names = {
        {0, "None"},
        {10000, "InitZone"},
        {10001, "SkiLowZone"},
        {10002, "SkiHighZone"},
        {10003, "FoodZone"},
        {10004, "PlayZone"},
        {10005, "ShoppingZone"},
        {10100, "MaterialGatherZone"},
        {10006, "SnowSculptureZone"},
        {10007, "PlaySnowZone"},
        {20000, "BuildingTicket"},
        {20010, "BuildingLease"},
        {20020, "BuildingDressing"},
        {20030, "BuildingSkiLowBelt"},
        {20040, "BuildingSkiHigh"},
        {20100, "BuildingOrder"},
        {20050, "BuildingSnowSculpture"},
        {20060, "BuildingWaiterRestRoom"},
        {34000, "Mascot"},
        {34003, "LeaseSkiEQ"},
        {34020, "FoodTable1"},
        {34021, "FoodTable2"},
        {34022, "FoodTable3"},
        {34023, "FoodTable4"},
        {34024, "FoodTable5"},
        {34025, "FoodTable6"},
        {34026, "BarTable"},
        {34080, "WestFoodShop"},
        {34081, "ChineseFoodShop"},
        {34082, "DrinkShop"},
        {34083, "DessertsShop"},
        {34001, "MailBox"},
        {34100, "ShopShelves"},
        {34090, "PlayZoneGameMachine"},
        {34091, "PlayZoneGameMachine1"},
        {34092, "PlayZoneGameMachine2"},
        {34093, "PlayZoneGameMachine3"},
        {34094, "PlayZoneGameMachine4"},
        {34110, "VendingMachine1"},
        {34111, "VendingMachine2"},
        {34120, "DeviceBelt1"},
        {34130, "DeviceCableCar"},
        {34140, "SnowSculptureBase1"},
        {34141, "SnowSculptureBase2"},
        {34142, "SnowSculptureBase3"},
        {34143, "SnowSculptureBase4"},
        {34144, "SnowSculptureBase5"},
        {34150, "SkiRing"},
        {34160, "Slide"},
        {34170, "Swing"},
        {34180, "RockingHorse1"},
        {34181, "RockingHorse2"},
        {34182, "RockingHorse3"},
        {34183, "RockingHorse4"},
        {90000, "Airplane"},
    };
    // A single find serves both the test and the result; indexing with [] would not compile on a
    // const map.
    auto it = names.find(id);
    return it == names.end() ? std::to_string(id) : it->second;
}

}  // namespace game
