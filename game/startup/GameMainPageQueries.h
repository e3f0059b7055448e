#pragma once
#include "game/ui/SavedParkMainPageQueries.h"

namespace game {

// The main page's questions answered by the park's running systems where they are built: the materials (zones,
// pits), the order board, the treasure hunt's free starts, the air-plane and publicity events, the school bus, the
// hot sell and the camera. The misbehaviours as the saved park answers them until their system does.
class GameMainPageQueries : public SavedParkMainPageQueries {
public:
    bool IsUnlockOrderSystem() override;
    bool IsUnlockMaterialSystem() override;
    bool IsUnlockTreasureHunt() override;
    bool HaveCompleteStateOrderInCurOrders() override;
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum zone) override;
    // Unlocked, and every unlocked pit of the zone idle or done.
    bool IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) override;
    int GetFreeTreasureHuntStartsLeft() override;
    GatherCount GetAirplaneBubbles() override;
    GatherCount GetPublicityBubbles() override;
    bool TryStartAirplaneEvent() override;
    bool TryStartPublicityEvent() override;
    void LookAtTheAirplane() override;
    bool IsAirplaneNull() override;
    void FocusByParkObjId(int parkObjId) override;
    void OnSchoolBubbleOrBusClick() override;
    bool IsInHotSell() override;
};

}  // namespace game
