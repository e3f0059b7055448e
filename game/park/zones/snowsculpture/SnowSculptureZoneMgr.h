#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventTypes.h"
#include "game/core/time/IntervalTimer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/IGetInteractCompleteEvent.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"
#include "game/park/zones/snowsculpture/SnowSculptureControlRoom.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneQueue.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"

namespace game {

class Guest;
class ISnowSculptureGuest;

// The sculpture exhibition (zone 10006): a ticket line, the control room counting the guests inside, and five
// bases showing the collection's sculptures. Tickets are stored at the control room (20050).
class SnowSculptureZoneMgr : public ZoneInstance<SnowSculptureZoneMgr>, public IGetInteractCompleteEvent {
public:
    std::vector<eng::Ref<SnowSculptureBaseDevice>> snowSculptureBaseDevices;
    eng::Ref<SnowSculptureControlRoom> controlRoomBuilding;
    eng::Ref<eng::GameObject> queueEnterPoint;
    eng::Ref<eng::GameObject> queuePointContainer;
    eng::Ref<PathFindingNode> internalEnterPoint;
    eng::Ref<DeviceStoreCoinPropertyHandler> deviceStoreCoinPropertyHandler;
    PlainEvent interactCompleteEvent;
    std::shared_ptr<SnowSculptureZoneQueue> _queue;
    std::shared_ptr<IntervalTimer> _timerForHandleBuyTicket;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    eng::Vector3 GetQueueEnterPoint() const;
    PathFindingNode* GetInternalEnterPoint() const { return internalEnterPoint.Get(); }
    bool TryEnterSnowSculptureZoneQueue(ISnowSculptureGuest* guest);
    // The ticket bought: stores it at 20050 and plays the coins at the guest (no text).
    void EnterSnowSculptureZoneInner(ISnowSculptureGuest* guest);
    int GetNumOfFreeSnowSculptureBase();
    // Between 1 and min(num, candidates) distinct bases that show a sculpture and have a free spot; null if none.
    std::unique_ptr<std::vector<SnowSculptureBaseDevice*>> GetRandomFreeSnowSculptureBases(int num);
    SnowSculptureBaseDevice* GetOneRandomFreeSnowSculptureBase();
    SnowSculptureBaseDevice* GetSnowSculptureBaseById(int id) const;
    void UpdateShowSculptures();
    PlainEvent& GetInteractCompleteEvent() override { return interactCompleteEvent; }

    template <class V>
    void Reflect(V& v) {
        ReflectBase(v);
        v("snowSculptureBaseDevices", snowSculptureBaseDevices);
        v("controlRoomBuilding", controlRoomBuilding);
        v("queueEnterPoint", queueEnterPoint);
        v("queuePointContainer", queuePointContainer);
        v("internalEnterPoint", internalEnterPoint);
        v("deviceStoreCoinPropertyHandler", deviceStoreCoinPropertyHandler);
    }

private:
    // The active bases with a free spot, in the kept list.
    std::vector<SnowSculptureBaseDevice*>& Candidates();
    std::vector<SnowSculptureBaseDevice*> _keptCandidates;
    void OnGetSnowSculpture(int id);
    void OnGuestRemove(Guest* guest);
};

}  // namespace game
