/*
 * Gathers the game's event channels in one shared object, so that code raising an event and code
 * reacting to it need not know each other. The channels are public members: a listener subscribes
 * on the member itself, and the raiser invokes that same member. A channel's type fixes what is
 * passed along. The plain ones pass nothing, so their listeners have to look up the new state
 * themselves.
 */
#pragma once
#include "game/core/events/EventTypes.h"

namespace game {

// The game's event bus: one channel per kind of happening, raised synchronously on the main thread.
class EventMgr {
public:
    static EventMgr& Instance();

    // The guest arrives as a raw pointer without ownership, so a listener that keeps it beyond the
    // call has to make sure itself that the guest still exists.
    GuestEvent guestEnterPark;
    GuestEvent guestLeavePark;
    PlainEvent guestInParkNumChange;
    GuestEvent guestEnterTicketZone;
    GuestEvent guestExitTicketZone;
    GuestEvent guestEnterLeaseZone;
    GuestEvent guestLeaveLeaseZone;
    GuestEvent guestEnterDressEnterZone;
    GuestEvent guestLeaveDressEnterZone;
    GuestEvent guestEnterDressLeaveZone;
    GuestEvent guestLeaveDressLeaveZone;
    GuestEvent guestEnterPlayZone;
    GuestEvent guestExitPlayZone;
    GuestEvent guestGen;
    GuestEvent guestRemove;
    IntEvent guestUpgradeLevel;
    ParkObjIdEvent designerZoneUnlock;
    ParkObjIdEvent buildingUnlock;
    ParkObjIdEvent deviceUnlock;
    PlainEvent coinChange;
    PlainEvent expChange;
    // Passes a building id and a property, whereas deviceUpgradeEvent passes an id alone, so one
    // listener signature cannot serve both.
    BuildingUpgradeEvent buildingUpgrade;
    DeviceUpgradeEvent deviceUpgradeEvent;
    PlainEvent onShowUpgradeEffect;
    WindowEvent windowOpen;
    WindowEvent windowClose;
    // Shares its payload types with buildingUpgrade, so a listener added to the wrong one of the
    // two still compiles.
    PropertyEvent propertyChangeEvent;
    PlainEvent tutorialStart;
    PlainEvent tutorialEnd;
    PlainEvent tutorialTotalEnd;
    IntEvent guestUnlock;
    // A change from 3 to 5 is raised as (3, 5); both are floats, so the compiler does not notice
    // swapped arguments.
    PraiseChangeEvent praiseChange;
    FloatEvent receivePraise;
    PlainEvent guestUnlockTipsClick;
    PlainEvent clickMascotToGenGuest;
    PlainEvent watchAdToRecoverMascot;
    PlainEvent residentAdProfitStart;
    PlainEvent residentAdProfitEnd;
    PlainEvent residentAdPlaySuccess;
    PlainEvent mainTaskProgressChange;
    GameObjEvent occupyMainPage;
    GameObjEvent releaseOccupyMainPage;
    // The behaviour is passed first, then the guest, here and in completeGuestBadBehaviour.
    BadBehaviourEvent startGuestFallBadBehaviour;
    BadBehaviourEvent completeGuestBadBehaviour;
    IntEvent skiLowBeltLineUp;
    PlainEvent getBiddingReward;
    PlainEvent signBidding;
    PlainEvent showBiddingMan;
    PlainEvent clickBubble;
    AirPlaneEvent airPlaneShow;
    PlainEvent badBehaviourTutorialComplete;
    PlainEvent airPlaneTutorialComplete;
    PlainEvent treasureHuntTutorialComplete;
    PlainEvent snowSculptureTutorialComplete;
    RedPointEvent RedPointClearEvent;
    RedPointEvent RedPointShowEvent;
    BoolEvent switchBgmEvent;
    BoolEvent switchEffectSoundEvent;
    PlainEvent unlockMaterialSystemEvent;
    IntEvent unlockMaterialEvent;
    MaterialZoneEvent unlockMaterialZoneEvent;
    IntEvent unlockMaterialPitEvent;
    IntEvent materialPitStartWorkingEvent;
    IntEvent materialPitCompleteEvent;
    MaterialZoneEvent materialPitRewardEvent;
    PlainEvent unlockOrderSystemEvent;
    PlainEvent rewardOrder;
    PlainEvent courierStartEvent;
    PlainEvent schoolGuestAcceptEvent;
    PlainEvent schoolGuestRefuseEvent;
    PlainEvent schoolGuestBusLeave;
    PlainEvent firstSchoolGuestBusEvent;
    PlainEvent schoolBusUnlock;
    PlainEvent schoolBusReleasePeople;
    PlainEvent hotSellUnlock;
    BoolEvent hotSellStateChange;
    IntEvent getSnowSculpture;
    PlainEvent unlockTreasureHunt;
    BoolEvent treasureHuntStartOrEnd;
    IntEvent getFunctionCard;
    PlainEvent airplaneBubbleRemoved;
    PlainEvent publicityBubbleRemoved;
    BoolEvent emojiEvent;
    AdEvent watchAdSuccessEvent;
    PlainEvent watchAdTotalNumberTodayArrive;
};

}  // namespace game
