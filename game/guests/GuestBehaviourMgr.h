#pragma once
#include <functional>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/core/config/GuestBehaviorEnum.h"
#include "game/core/config/GuestBubbleEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/framework/GuestData.h"

namespace game {

class Guest;

// Builds each new guest's itinerary from the activities the park offers, and repairs itineraries when a ski
// queue turns out to be full. The enabled activities only grow, in the order they became available.
class GuestBehaviourMgr {
public:
    using BubbleQuery = std::function<GuestBubbleEnum()>;
    using BubbleStart = std::function<void(Guest*)>;

    std::vector<GuestBehaviorEnum> _allRandomBehaviourList;
    std::vector<GuestBehaviorEnum> _enableRandomBehaviorList;
    bool isSkiHighUnlock = false;

    static GuestBehaviourMgr& Instance() { return eng::SingletonInstance<GuestBehaviourMgr>(); }

    void Init();
    void InitEnableBehaviourList();
    bool CheckIsBehaviourEnable(GuestBehaviorEnum kind);
    void OnParkObjUnlock(parkObjIdEnum parkObjId);
    GuestData& InitGuestBehaviourData(GuestData& guestData);
    static int GetRandomEventNum();
    static void FixSkiHighBehaviourToSkiLowCauseQueueIsFull(GuestData& guestData);
    // Removes the ski entries after the first belt ride and after curPhase (the entry being carried out).
    static void FixSkiLowWhenSkiLowBeltQueueFull(GuestData& guestData, int curPhase = -1);

    // Where the guests' bubbles are decided and started; none until the bubbles' owner wires itself.
    void SetBubbleSeam(BubbleQuery query, BubbleStart start);
    void StartGuestBubble(Guest* guest) const;

    // The builder's steps, each on its own.
    std::vector<GuestBehaviorEnum> DrawActivities() const;
    static void InsertDressingRooms(std::vector<GuestBehaviorEnum>& list);
    static void InsertBelts(std::vector<GuestBehaviorEnum>& list);

private:
    void AddBadBehaviour(GuestData& data, std::vector<GuestBehaviorEnum>& drawn) const;
    void AddBubble(GuestData& data) const;
    static void AddFixedEntries(std::vector<GuestBehaviorEnum>& list);
    static void MakeTipsGuest(GuestData& data);
    void Subscribe();

    BubbleQuery _bubbleQuery;
    BubbleStart _bubbleStart;
    bool _subscribed = false;
};

}  // namespace game
