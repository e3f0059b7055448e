/*
 * Answers the main page's queries by reading the saved park record, with config tables supplying
 * the chest's condition and the bubble targets. Nothing is cached: each call reaches the record
 * afresh through one helper, so a test that edits the record sees the change at the next query.
 */
#include "tests/mainpage/SavedParkMainPageQueries.h"

#include <algorithm>

#include "game/core/config/AirplaneBubbleConfigMgr.h"
#include "game/core/config/PublicityBubbleConfigMgr.h"
#include "game/core/config/TreasureChestConfigMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"

namespace mainpage_test {

using namespace game;

namespace {

// Returns a reference to the live record, not a copy; the queries here only read it.
GamePlayStorageModel& Park() { return GamePlayDataHandler::Instance().Storage(); }

}  // namespace

bool SavedParkMainPageQueries::IsUnlockOrderSystem() { return Park().isUnlockOrderSystem; }
bool SavedParkMainPageQueries::IsUnlockMaterialSystem() { return Park().isUnlockMaterialSystem; }
bool SavedParkMainPageQueries::IsUnlockTreasureHunt() { return Park().isUnlockTreasureHunt; }

bool SavedParkMainPageQueries::HaveCompleteStateOrderInCurOrders() {
    const auto& orders = Park().curOrders;
    // An empty order list gives false.
    return std::any_of(orders.begin(), orders.end(),
                       [](const Order& o) { return o.orderState == OrderStateEnum::Complete; });
}

bool SavedParkMainPageQueries::IsMaterialZoneUnlock(MaterialZoneIdEnum zone) {
    const auto& zones = Park().materialZones;
    return std::any_of(zones.begin(), zones.end(),
                       [zone](const MaterialZoneStorageModel& z) { return z.id == zone && z.isUnlock; });
}

int SavedParkMainPageQueries::GetFreeTreasureHuntStartsLeft() {
    // A locked hunt reports 0 whatever number of starts is stored, so no free start is offered
    // before the unlock.
    return Park().isUnlockTreasureHunt ? Park().treasureHuntFreeStartRemainTimes : 0;
}

std::optional<IMainPageQueries::SculptureChest> SavedParkMainPageQueries::GetSnowSculptureChest() {
    SculptureChest chest;
    // Used when the record holds no sculpture chest, so its condition is then looked up for level
    // 1. Should several entries match, the last one wins.
    int level = 1;
    for (const auto& c : Park().treasureChests)
        if (c.chestId == TreasureChestIdEnum::SnowSculptureTreasure) {
            chest.isOpenedLastChest = c.isOpenedLastChest;
            level = c.level;
        }
    // With no config for the level, the condition keeps its initial value; a chest is returned all
    // the same, never an empty optional.
    if (const auto* config = TreasureChestConfigMgr::Instance().GetTreasureChestConfigByIdAndLevel(
            TreasureChestIdEnum::SnowSculptureTreasure, level))
        chest.condition = config->condition;
    chest.unlockedSculptures = static_cast<int>(
        std::count_if(Park().snowSculptures.begin(), Park().snowSculptures.end(), [](const auto& s) { return s.isUnlocked; }));
    return chest;
}

IMainPageQueries::GatherCount SavedParkMainPageQueries::GetAirplaneBubbles() {
    const auto* level = AirplaneBubbleConfigMgr::Instance().GetAirplaneBubbleConfigByLevel(1);
    // Nothing gathered yet, out of the first level's target; without a config the target is 0.
    return {0, level ? level->bubbleNum : 0};
}

IMainPageQueries::GatherCount SavedParkMainPageQueries::GetPublicityBubbles() {
    const auto* level = PublicityBubbleConfigMgr::Instance().GetPublicityBubbleConfigByLevel(1);
    return {0, level ? level->bubbleNum : 0};
}

}  // namespace mainpage_test
