#pragma once
#include "game/ui/InertMainPageQueries.h"

namespace mainpage_test {

// Answers the main page's questions from the saved park record (unlock flags, orders, material zones, free hunt
// starts, the chest) and with nothing for events, misbehaviours and camera moves: the base of the tests' queries.
class SavedParkMainPageQueries : public game::InertMainPageQueries {
public:
    bool IsUnlockOrderSystem() override;
    bool IsUnlockMaterialSystem() override;
    bool IsUnlockTreasureHunt() override;
    bool HaveCompleteStateOrderInCurOrders() override;
    bool IsMaterialZoneUnlock(game::MaterialZoneIdEnum zone) override;
    int GetFreeTreasureHuntStartsLeft() override;
    std::optional<SculptureChest> GetSnowSculptureChest() override;
    GatherCount GetAirplaneBubbles() override;
    GatherCount GetPublicityBubbles() override;
};

}  // namespace mainpage_test
