#pragma once
#include <memory>
#include <optional>

#include "game/core/records/MaterialZoneIdEnum.h"

namespace eng {
class Transform;
}

namespace game {

// What the main page reads of, and hands to, the park's feature systems (orders, material pits, the treasure hunt,
// the sculpture chest, the airplane and publicity events, misbehaviours, the camera). Each answer comes from the
// system that owns it, through the queries installed at start-up.
class IMainPageQueries {
public:
    // The snow sculpture chest as its dot needs it.
    struct SculptureChest {
        bool isOpenedLastChest = false;
        // The sculptures the chest's current level asks for; none without a level record.
        std::optional<int> condition;
        int unlockedSculptures = 0;
    };
    // Guest bubbles collected today and the day's target.
    struct GatherCount {
        int proNum = 0;
        int needNum = 0;
    };

    virtual ~IMainPageQueries() = default;

    virtual bool IsUnlockOrderSystem() = 0;
    virtual bool IsUnlockMaterialSystem() = 0;
    virtual bool IsUnlockTreasureHunt() = 0;
    virtual bool HaveCompleteStateOrderInCurOrders() = 0;
    virtual bool IsMaterialZoneUnlock(MaterialZoneIdEnum zone) = 0;
    // Unlocked, and none of its unlocked pits is working.
    virtual bool IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) = 0;
    virtual int GetFreeTreasureHuntStartsLeft() = 0;
    virtual std::optional<SculptureChest> GetSnowSculptureChest() = 0;
    virtual GatherCount GetAirplaneBubbles() = 0;
    virtual GatherCount GetPublicityBubbles() = 0;
    virtual bool TryStartAirplaneEvent() = 0;
    virtual bool TryStartPublicityEvent() = 0;
    virtual void LookAtTheAirplane() = 0;
    virtual bool IsAirplaneNull() = 0;
    // The progress (0..1) of the oldest running misbehaviour; none when no guest misbehaves.
    virtual std::optional<float> GetFirstMisbehaviourProgress() = 0;
    // The camera goes to the oldest misbehaviour.
    virtual void OnExclamationMarkClick() = 0;
    // A hint finger on the oldest misbehaviour, gone after 5 s or at its first tap.
    virtual void ShowFingerOnFirstMisbehaviour() = 0;
    virtual bool ShouldShowBadBehaviourSortTutorial() = 0;
    // A hint finger on the exclamation mark's body for 5 s, gone at the mark's next tap; and its early removal.
    virtual void ShowHintFingerOnMark(eng::Transform& body) = 0;
    virtual void RemoveHintFingerOnMark() = 0;
    // The camera moves to a park object with its own zoom.
    virtual void FocusByParkObjId(int parkObjId) = 0;
    virtual void OnSchoolBubbleOrBusClick() = 0;
    virtual bool IsInHotSell() = 0;

    // The installed queries, or inert answers while none is installed.
    static IMainPageQueries& Get();
    static void Install(std::shared_ptr<IMainPageQueries> queries);
};

}  // namespace game
