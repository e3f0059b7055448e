/*
 * Runs the rental counters: it builds one queue per slot container, puts arriving guests into an
 * open line and ticks each queue on a timer. Init must run before guests arrive, since there are
 * no queues until then. Property changes open or close counters and set the rental time, and a
 * removed guest is taken out of the line that holds them. The queues do the serving and the
 * payment themselves.
 */
#include "game/park/zones/lease/LeaseZoneMgr.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/QueueOrder.h"
#include "game/park/zones/lease/ILeaseGuest.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

constexpr parkObjIdEnum kLease = parkObjIdEnum::BuildingLease;

float LeaseDuration() {
    // Falls back to 10 seconds, and the line count below to one open counter.
    return GamePropertyMgr::Instance().TryGetPropertyValue(kLease, PropertyIdEnum::LeaseDuration, 10.0f);
}
int LeaseLineNum() { return GamePropertyMgr::Instance().TryGetPropertyValue(kLease, PropertyIdEnum::LeaseLineNum, 1); }

}  // namespace

void LeaseZoneMgr::Awake() {
    ZoneInstance<LeaseZoneMgr>::Awake();
    EventMgr::Instance().propertyChangeEvent.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &LeaseZoneMgr::OnPropertyChange));
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &LeaseZoneMgr::OnGuestRemove));
}

// Mirrors Awake: each listener is removed with the same object and method it was added with, and
// the timer stops before the base class is torn down.
void LeaseZoneMgr::OnDestroy() {
    EventMgr::Instance().propertyChangeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &LeaseZoneMgr::OnPropertyChange));
    EventMgr::Instance().guestRemove.RemoveListener(eng::Delegate<Guest*>::Method(this, &LeaseZoneMgr::OnGuestRemove));
    if (_timer) _timer->Stop();
    ZoneInstance<LeaseZoneMgr>::OnDestroy();
}

void LeaseZoneMgr::Init() {
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(kLease);
    const float duration = LeaseDuration();
    const int lineNum = LeaseLineNum();
    // Init may run again. The old queues go, and with them the queue pointers given out earlier;
    // the old timer is stopped further down before a new one starts.
    _queueList.clear();
    for (size_t i = 0; i < queuePathFindingNodeContainerList.size(); ++i) {
        auto queue = std::make_shared<LeaseZoneQueue>();
        queue->queueId = static_cast<int>(i);
        // A counter without a waiter still works; its queue skips the missing animation.
        if (i < waiterSkeAnimList.size()) queue->waiterSke = waiterSkeAnimList[i];
        std::vector<eng::Vector3> slots;
        // The container's child order becomes the order of the slots. A missing container gives a
        // line with no slots.
        if (eng::GameObject* container = queuePathFindingNodeContainerList[i].Get())
            for (size_t c = 0; c < container->transform().childCount(); ++c)
                slots.push_back(container->transform().GetChild(c)->position());
        queue->_lineUpMgr.Init(std::move(slots), "Lease");
        // Comes after the waiter is set, because SetOpen also shows or hides it. With 3 containers
        // and a line count of 2, counters 0 and 1 open and 2 stays closed.
        queue->SetOpen(static_cast<int>(i) < lineNum);
        queue->linkDuration = duration;
        _queueList.push_back(std::move(queue));
    }
    _openQueues.reserve(_queueList.size());
    if (!TimeMgr::instance) {
        LogUtil::LogErr("LeaseZoneMgr: no TimeMgr, the rental does not serve");
        return;
    }
    if (_timer) _timer->Stop();
    // The tick goes through a Ref, so one that fires after the manager is gone does nothing.
    eng::Ref<LeaseZoneMgr> self(this);
    _timer = TimeMgr::instance->IntervalByTimer(kServeSeconds, [self] {
        if (auto* mgr = self.Get()) mgr->IntervalHandleLeasing();
    });
}

LeaseZoneQueue* LeaseZoneMgr::TryStartWaitingForLine(ILeaseGuest* behaviourCtrl) {
    // The kept list is taken for this call and given back at its end: a call made from inside (a line's walk that
    // ends at once) finds none and makes its own.
    std::vector<LeaseZoneQueue*> open = std::move(_openQueues);
    // Drops the entries of the previous line-up but keeps the vector's room.
    open.clear();
    // Open state and room are tested here, because TryReceiveGuest itself does not look at the
    // open flag.
    for (const auto& queue : _queueList)
        if (queue->IsOpenWithRoom()) open.push_back(queue.get());
    SortByWaitingNum(open, [](const LeaseZoneQueue& q) { return q.num(); });
    LeaseZoneQueue* taken = nullptr;
    for (LeaseZoneQueue* queue : open) {
        // A line that refuses the guest is passed over and the next one in the sorted order is
        // tried.
        if (!queue->TryReceiveGuest(behaviourCtrl)) continue;
        taken = queue;
        break;
    }
    _openQueues = std::move(open);
    return taken;
}

void LeaseZoneMgr::IntervalHandleLeasing() {
    for (const auto& queue : _queueList) queue->IntervalHandleLeasing();
}

void LeaseZoneMgr::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    if (parkObjId != kLease) return;
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(kLease);
    if (propertyId == PropertyIdEnum::LeaseLineNum) {
        const int lineNum = LeaseLineNum();
        // Closing a counter hides its waiter and keeps new guests out, but those already in line
        // are still served, since the service tick does not test the open flag.
        for (const auto& queue : _queueList) queue->SetOpen(queue->queueId < lineNum);
    } else if (propertyId == PropertyIdEnum::LeaseDuration) {
        const float duration = LeaseDuration();
        // Takes effect from each queue's next rental; a running one keeps the time it was started
        // with.
        for (const auto& queue : _queueList) queue->linkDuration = duration;
    }
}

eng::Vector3 LeaseZoneMgr::GetEnterPointForTutorial() const {
    LeaseZoneQueue* first = GetFirstQueueForTutorial();
    // The slot count is checked before the first point is read; with no queue or no slots the
    // result is the zero vector.
    return first && first->_lineUpMgr.GetMaxLineUpPeopleNum() > 0 ? first->_lineUpMgr.GetFirstPointPos()
                                                                  : eng::Vector3{};
}

void LeaseZoneMgr::SetTutorialLayer(const char* layer) {
    for (const auto& waiter : waiterSkeAnimList)
        if (auto* ske = waiter.Get()) ske->sortingLayerName = layer;
    if (auto* c = counter.Get()) c->sortingLayerName = layer;
}

void LeaseZoneMgr::OnGuestRemove(Guest* guest) {
    // Stops at the first queue that knows the guest, as a guest stands in one line at most.
    for (const auto& queue : _queueList)
        if (queue->DropGuest(guest)) return;
}

}  // namespace game
