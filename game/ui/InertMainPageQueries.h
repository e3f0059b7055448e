/*
 * Answers each main-page query with a fixed value or does nothing, and keeps no state between
 * calls. InstalledSeam creates it as its first holder and again whenever null is installed, so
 * Get() has an object to return.
 */
#pragma once
#include "game/ui/IMainPageQueries.h"

namespace game {

// The main page's questions while no park is wired behind it: nothing is unlocked, nothing waits, nothing moves.
class InertMainPageQueries : public IMainPageQueries {
public:
    bool IsUnlockOrderSystem() override { return false; }
    bool IsUnlockMaterialSystem() override { return false; }
    bool IsUnlockTreasureHunt() override { return false; }
    bool HaveCompleteStateOrderInCurOrders() override { return false; }
    bool IsMaterialZoneUnlock(MaterialZoneIdEnum) override { return false; }
    bool IsMaterialZoneNoWorking(MaterialZoneIdEnum) override { return false; }
    int GetFreeTreasureHuntStartsLeft() override { return 0; }
    // The chest is present but empty: a caller sees no condition and 0 sculptures, not a missing
    // chest.
    std::optional<SculptureChest> GetSnowSculptureChest() override { return SculptureChest{}; }
    // Value-initialised, so 0 collected of 0 needed; a ratio of the two would divide by zero.
    GatherCount GetAirplaneBubbles() override { return {}; }
    GatherCount GetPublicityBubbles() override { return {}; }
    bool TryStartAirplaneEvent() override { return false; }
    bool TryStartPublicityEvent() override { return false; }
    void LookAtTheAirplane() override {}
    bool IsAirplaneNull() override { return true; }
    // No value differs from 0, which would mean a misbehaviour that has just begun.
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
