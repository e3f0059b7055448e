#pragma once
#include "engine/core/Ref.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

class MainTaskFinger;

// The main page's questions answered by the park's running systems: the materials (zones, pits), the order board,
// the treasure hunt's free starts, the sculpture chest, the air-plane and publicity events, the misbehaviours, the
// school bus, the hot sell and the camera.
class GameMainPageQueries : public IMainPageQueries {
public:
    bool IsUnlockOrderSystem() override;
    bool IsUnlockMaterialSystem() override;
    bool IsUnlockTreasureHunt() override;
    bool HaveCompleteStateOrderInCurOrders() override;
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum zone) override;
    // Unlocked, and every unlocked pit of the zone idle or done.
    bool IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) override;
    int GetFreeTreasureHuntStartsLeft() override;
    std::optional<SculptureChest> GetSnowSculptureChest() override;
    GatherCount GetAirplaneBubbles() override;
    GatherCount GetPublicityBubbles() override;
    bool TryStartAirplaneEvent() override;
    bool TryStartPublicityEvent() override;
    void LookAtTheAirplane() override;
    bool IsAirplaneNull() override;
    std::optional<float> GetFirstMisbehaviourProgress() override;
    void OnExclamationMarkClick() override;
    void ShowFingerOnFirstMisbehaviour() override;
    bool ShouldShowBadBehaviourSortTutorial() override;
    void ShowHintFingerOnMark(eng::Transform& body) override;
    void RemoveHintFingerOnMark() override;
    void FocusByParkObjId(int parkObjId) override;
    void OnSchoolBubbleOrBusClick() override;
    bool IsInHotSell() override;

private:
    eng::Ref<MainTaskFinger> _fingerOnMark;
};

}  // namespace game
