#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/ticket/GuestWaitingBuffer.h"
#include "game/park/zones/ticket/TicketZoneGateMachine.h"
#include "game/park/zones/ticket/TicketZoneLineUpResult.h"
#include "game/park/zones/ticket/TicketZoneQueue.h"
#include "game/state/records/BuildingDTO.h"

namespace game {

class Guest;
class ITicketGuest;

// The park's entrance: one line per gate, the waiting area when every line is full, a ticket sold at each
// line's head once a second while the park has room.
class TicketZoneMgr : public ZoneInstance<TicketZoneMgr> {
public:
    static constexpr float kServeSeconds = 1;
    static constexpr float kBufferSeconds = 0.5f;
    static constexpr const char* kParkFullWordKey = "GuestBubbleWord_ContentForParkFull";

    std::vector<eng::Ref<TicketZoneGateMachine>> gateMachines;
    std::vector<eng::Ref<eng::GameObject>> queueGameObjList;
    std::vector<eng::Ref<PathFindingNode>> enterQueueTailPointList;
    std::vector<eng::Ref<PathFindingNode>> queueEnterLeaseOfficeList;
    eng::Ref<PathFindingNode> guestTipsPoint;
    eng::Ref<GuestWaitingBuffer> guestWaitingBuffer;
    std::vector<std::shared_ptr<TicketZoneQueue>> _queueList;
    std::shared_ptr<IntervalTimer> _timerForHandleEnterPark;
    std::shared_ptr<IntervalTimer> _timerForReleaseGuestFromBuffer;
    std::shared_ptr<BuildingDTO> _buildingDto;
    bool doShowParkFullTipsInCD = false;

    void Awake() override;
    void OnDestroy() override;
    void Init();

    bool HasFreeQueue() const;
    PathFindingNode* GetClosestEnterPoint(eng::Vector3 pos) const;
    TicketZoneLineUpResult GuestTryStartLineUp(ITicketGuest* behaviourCtrl);
    PathFindingNode* GetGuestTipsBehaviourStandPoint() const { return guestTipsPoint.Get(); }

    // The first tutorial: line 0, its head slot, and gate 0 lifted above the tutorial mask and put back.
    TicketZoneQueue* GetFirstQueueForTutorial() const { return _queueList.empty() ? nullptr : _queueList[0].get(); }
    eng::Vector3 GetTutorialLineUpPoint() const;
    void SetGateMachineSortingLayerForTutorial() { SetGateZeroLayer("UIEffect"); }
    void ResumeGateMachineSortingLayerForTutorial() { SetGateZeroLayer("Game"); }

    // One pass of each timer; the timers call these.
    void IntervalReleaseGuestIntoPark();
    void ReleaseGuestFromBuffer();

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("gateMachines", gateMachines);
        v("queueGameObjList", queueGameObjList);
        v("enterQueueTailPointList", enterQueueTailPointList);
        v("queueEnterLeaseOfficeList", queueEnterLeaseOfficeList);
        v("guestTipsPoint", guestTipsPoint);
        v("guestWaitingBuffer", guestWaitingBuffer);
    }

private:
    // The open lines with room, in the kept list (give it back when done).
    std::vector<TicketZoneQueue*> TakeOpenQueuesWithRoom();
    TicketZoneLineUpResult LineUpAtOneOf(std::vector<TicketZoneQueue*>& open, ITicketGuest* behaviourCtrl);
    void BuildQueue(size_t index, int lineNum, float lineDuration);
    void HandleParkFullGuest();
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    void OnGuestRemove(Guest* guest);
    void StopTimers();
    void SetGateZeroLayer(const char* layer);

    std::vector<TicketZoneQueue*> _keptOpen;
    std::array<std::string, 9> _parkFullWordKeys;  // the park-full words 1..9, named once
};

}  // namespace game
