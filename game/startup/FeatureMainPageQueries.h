#pragma once
#include "game/ui/SavedParkMainPageQueries.h"

namespace game {

// The main page's queries answered by the feature systems that are in the game: the materials (zones, pits), the
// order board and the treasure hunt's free starts. The events, misbehaviours and camera answers still come from
// the saved park record until their systems answer them.
class FeatureMainPageQueries : public SavedParkMainPageQueries {
public:
    bool IsUnlockOrderSystem() override;
    bool IsUnlockMaterialSystem() override;
    bool IsUnlockTreasureHunt() override;
    bool HaveCompleteStateOrderInCurOrders() override;
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum zone) override;
    // Unlocked, and every unlocked pit of the zone idle or done.
    bool IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) override;
    int GetFreeTreasureHuntStartsLeft() override;
};

}  // namespace game
