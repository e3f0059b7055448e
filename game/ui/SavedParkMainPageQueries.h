#pragma once
#include "game/ui/IMainPageQueries.h"

namespace game {

// Stands in for the feature systems not yet built: unlock flags, orders, material zones, free hunt starts and the
// chest come from the saved park record; events, misbehaviours and camera moves answer with nothing.
class SavedParkMainPageQueries : public IMainPageQueries {
public:
    bool IsUnlockOrderSystem() override;
    bool IsUnlockMaterialSystem() override;
    bool IsUnlockTreasureHunt() override;
    bool HaveCompleteStateOrderInCurOrders() override;
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum zone) override;
    bool IsMaterialZoneNoWorking(MaterialZoneIdEnum) override { return false; }
    int GetFreeTreasureHuntStartsLeft() override;
    std::optional<SculptureChest> GetSnowSculptureChest() override;
    GatherCount GetAirplaneBubbles() override;
    GatherCount GetPublicityBubbles() override;
    bool TryStartAirplaneEvent() override { return false; }
    bool TryStartPublicityEvent() override { return false; }
    void LookAtTheAirplane() override {}
    bool IsAirplaneNull() override { return true; }
    std::optional<float> GetFirstMisbehaviourProgress() override { return std::nullopt; }
    void OnExclamationMarkClick() override {}
    void ShowFingerOnFirstMisbehaviour() override {}
    bool ShouldShowBadBehaviourSortTutorial() override { return false; }
    void ShowHintFingerOnMark(eng::Transform&) override {}
    void RemoveHintFingerOnMark() override {}
    void FocusByParkObjId(int) override {}
    void OnSchoolBubbleOrBusClick() override {}
    bool IsInHotSell() override { return false; }
};

}  // namespace game
