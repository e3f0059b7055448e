/*
 * Places arriving guests in ticket lines or the waiting area and drives ticket sales with two
 * repeating timers. Init builds one queue per line object and starts the timers: one starts sales
 * at the line heads, the other moves waiting guests into lines with room. Property changes update
 * the existing queues in place, so guests already standing there keep their slots. A guest removed
 * from the scene is searched for in the waiting area and then in the lines. Awake must have run
 * before Init's timers can show the park-full words, since it fills their keys.
 */
#include "game/park/zones/ticket/TicketZoneMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/QueueOrder.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/ticket/ITicketGuest.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

constexpr parkObjIdEnum kTicket = parkObjIdEnum::BuildingTicket;

// The fallbacks, ten seconds per ticket and one line, apply when the property has no value.
float LineDuration() { return GamePropertyMgr::Instance().TryGetPropertyValue(kTicket, PropertyIdEnum::LineDuration, 10.0f); }
int LineNum() { return GamePropertyMgr::Instance().TryGetPropertyValue(kTicket, PropertyIdEnum::LineNum, 1); }

// Returns the squared distance: an offset of (3, 4, 0) gives 25, not 5. That is enough to compare
// which point is nearer, but it must not be used as a length.
float Distance(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void TicketZoneMgr::Awake() {
    ZoneInstance<TicketZoneMgr>::Awake();
    zoneType = GuestBehaviorEnum::TicketOffice;
    // Index 0 holds the key ending in 1 and index 8 the key ending in 9.
    for (size_t i = 0; i < _parkFullWordKeys.size(); ++i)
        _parkFullWordKeys[i] = std::string(kParkFullWordKey) + std::to_string(i + 1);
    EventMgr::Instance().propertyChangeEvent.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &TicketZoneMgr::OnPropertyChange));
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &TicketZoneMgr::OnGuestRemove));
}

void TicketZoneMgr::OnDestroy() {
    // The delegates are built from the same object and methods as in Awake, so that they match the
    // listeners added there.
    EventMgr::Instance().propertyChangeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &TicketZoneMgr::OnPropertyChange));
    EventMgr::Instance().guestRemove.RemoveListener(
        eng::Delegate<Guest*>::Method(this, &TicketZoneMgr::OnGuestRemove));
    StopTimers();
    ZoneInstance<TicketZoneMgr>::OnDestroy();
}

// Works with either timer unset, so both Init and OnDestroy can call it without checking.
void TicketZoneMgr::StopTimers() {
    if (_timerForHandleEnterPark) _timerForHandleEnterPark->Stop();
    if (_timerForReleaseGuestFromBuffer) _timerForReleaseGuestFromBuffer->Stop();
    _timerForHandleEnterPark.reset();
    _timerForReleaseGuestFromBuffer.reset();
}

// The inspector lists run in parallel by index. A list shorter than the line list just leaves that
// part of the queue unset, and the queue is still added so that its id equals its place in
// _queueList.
void TicketZoneMgr::BuildQueue(size_t index, int lineNum, float lineDuration) {
    auto queue = std::make_shared<TicketZoneQueue>();
    queue->_queueId = static_cast<int>(index);
    queue->_owner = eng::Ref<TicketZoneMgr>(this);
    if (index < gateMachines.size()) queue->_gateMachine = gateMachines[index];
    if (index < enterQueueTailPointList.size()) queue->_closestEnterPoint = enterQueueTailPointList[index].Get();
    if (index < queueEnterLeaseOfficeList.size())
        queue->_enterNodeAfterPassGateMachine = queueEnterLeaseOfficeList[index].Get();
    queue->lineDuration = lineDuration;
    // Ids start at 0, so a line count of 2 opens queues 0 and 1. OnPropertyChange applies the same
    // test.
    queue->isUnlock = static_cast<int>(index) < lineNum;
    std::vector<eng::Vector3> slots;
    if (eng::GameObject* container = queueGameObjList[index].Get())
        for (size_t c = container->transform().childCount(); c > 0; --c)
            slots.push_back(container->transform().GetChild(c - 1)->position());
    queue->_lineUpMgr.Init(std::move(slots), "TicketOffice");
    _queueList.push_back(std::move(queue));
}

void TicketZoneMgr::Init() {
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(kTicket);
    const float lineDuration = LineDuration();
    const int lineNum = LineNum();
    // Init replaces every queue, so raw queue pointers held from before are no longer valid
    // afterwards.
    _queueList.clear();
    for (size_t i = 0; i < queueGameObjList.size(); ++i) BuildQueue(i, lineNum, lineDuration);
    // No list of open lines can be longer than the list of all lines, so filling the kept one
    // needs no further allocation.
    _keptOpen.reserve(_queueList.size());
    if (!TimeMgr::instance) {
        // The queues already exist at this point, so guests can still line up, but no timer is
        // started to serve them.
        LogUtil::LogErr("TicketZoneMgr: no TimeMgr, the ticket office does not serve");
        return;
    }
    // Stops timers from an earlier Init, which would otherwise run their passes alongside the new
    // ones.
    StopTimers();
    eng::Ref<TicketZoneMgr> self(this);
    _timerForHandleEnterPark = TimeMgr::instance->IntervalByTimer(kServeSeconds, [self] {
        if (auto* mgr = self.Get()) mgr->IntervalReleaseGuestIntoPark();
    });
    _timerForReleaseGuestFromBuffer = TimeMgr::instance->IntervalByTimer(kBufferSeconds, [self] {
        if (auto* mgr = self.Get()) mgr->ReleaseGuestFromBuffer();
    });
}

std::vector<TicketZoneQueue*> TicketZoneMgr::TakeOpenQueuesWithRoom() {
    // The kept list is taken while in use: a call made from inside a guest's reply works on a list of its own.
    std::vector<TicketZoneQueue*> open = std::move(_keptOpen);
    // Clearing keeps the storage, which is why callers move the list back into _keptOpen when
    // done.
    open.clear();
    for (const auto& queue : _queueList)
        if (queue->IsOpenWithRoom()) open.push_back(queue.get());
    return open;
}

bool TicketZoneMgr::HasFreeQueue() const {
    return std::any_of(_queueList.begin(), _queueList.end(), [](const auto& queue) { return queue->IsOpenWithRoom(); });
}

// Locked and full lines count too; only lines without an entry node are skipped. On equal
// distances the earlier line wins, and the result is null when no line has a node.
PathFindingNode* TicketZoneMgr::GetClosestEnterPoint(eng::Vector3 pos) const {
    PathFindingNode* best = nullptr;
    float bestDistance = 0;
    for (const auto& queue : _queueList) {
        PathFindingNode* node = queue->_closestEnterPoint;
        if (!node) continue;
        const float d = Distance(node->transform().position(), pos);
        if (!best || d < bestDistance) best = node, bestDistance = d;
    }
    return best;
}

TicketZoneLineUpResult TicketZoneMgr::GuestTryStartLineUp(ITicketGuest* behaviourCtrl) {
    std::vector<TicketZoneQueue*> open = TakeOpenQueuesWithRoom();
    const TicketZoneLineUpResult result = LineUpAtOneOf(open, behaviourCtrl);
    // Given back only after the guest has replied, since that reply may lead to another call that
    // needs a list.
    _keptOpen = std::move(open);
    return result;
}

TicketZoneLineUpResult TicketZoneMgr::LineUpAtOneOf(std::vector<TicketZoneQueue*>& open, ITicketGuest* behaviourCtrl) {
    // The waiting area is used only when no line is open with room. If it has no free point
    // either, the guest is told to leave.
    if (open.empty()) {
        eng::Vector3 pos;
        GuestWaitingBuffer* buffer = guestWaitingBuffer.Get();
        if (buffer && buffer->EnterAndGetStandPos(behaviourCtrl, pos)) {
            behaviourCtrl->CanNotEnterQueueAndGoToBufferArea(pos);
            return TicketZoneLineUpResult::EnterBuffer;
        }
        return TicketZoneLineUpResult::FullAndLeave;
    }
    SortByWaitingNum(open, [](const TicketZoneQueue& q) { return q.Num(); });
    // The first line that accepts ends the search. If all of them refuse, the guest leaves without
    // being offered the waiting area.
    for (TicketZoneQueue* queue : open)
        if (queue->TryReceiveGuest(behaviourCtrl)) return TicketZoneLineUpResult::Success;
    return TicketZoneLineUpResult::FullAndLeave;
}

void TicketZoneMgr::IntervalReleaseGuestIntoPark() {
    for (const auto& queue : _queueList) {
        // Lines that are selling or empty are passed over before the park is asked, so the
        // park-full words come up only when someone is actually held back.
        if (queue->IsHandling() || queue->Num() == 0) continue;
        // Asked again for each line rather than once per pass. Without a MainZoneMgr the park
        // counts as having room.
        if (MainZoneMgr::instance && !MainZoneMgr::instance->CanGuestEnter()) {
            HandleParkFullGuest();
            continue;
        }
        queue->TryStartBuying();
    }
}

void TicketZoneMgr::ReleaseGuestFromBuffer() {
    GuestWaitingBuffer* buffer = guestWaitingBuffer.Get();
    if (!buffer) return;
    for (const auto& queue : _queueList) {
        // Room is checked before a guest is drawn, because drawing one already gives up its stand
        // point. Each line takes at most one guest per pass, so two open lines take up to two
        // guests every half second.
        if (!queue->IsOpenWithRoom()) continue;
        ITicketGuest* guest = buffer->ReleaseOneGuest();
        // The waiting area is empty, so the remaining lines have nothing to receive.
        if (!guest) return;
        queue->TryReceiveGuest(guest);
    }
}

void TicketZoneMgr::HandleParkFullGuest() {
    // Several held-back lines can call this in one pass; the flag lets only the first through
    // until the cooldown ends.
    if (doShowParkFullTipsInCD) return;
    doShowParkFullTipsInCD = true;
    eng::Ref<TicketZoneMgr> self(this);
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(GameConfig::GuestBubbleTipsForParkFullCdTime, [self] {
            if (auto* mgr = self.Get()) mgr->doShowParkFullTipsInCD = false;
        });
    std::vector<TicketZoneQueue*> open = TakeOpenQueuesWithRoom();
    // The speaker is the last guest of a random open line with room. If there is no such line, or
    // nobody stands in it, nothing is shown although the cooldown has started.
    TicketZoneQueue* chosen =
        open.empty() ? nullptr : open[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(open.size())))];
    _keptOpen = std::move(open);
    ILineUp* last = chosen ? chosen->_lineUpMgr.GetLastObj() : nullptr;
    if (!last || !last->GetGuest()) return;
    // The upper bound is exclusive, so the draw is 1 to 9 and the index 0 to 8.
    const std::string& key = _parkFullWordKeys[static_cast<size_t>(eng::Random::Range(1, 10) - 1)];
    last->GetGuest()->ShowWordOverHead(LocalizationMgr::GetText(key), GameConfig::GuestBubbleTipsForParkFullDuration);
}

void TicketZoneMgr::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    if (parkObjId != kTicket) return;
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(kTicket);
    if (propertyId == PropertyIdEnum::LineNum) {
        const int lineNum = LineNum();
        // Locking or unlocking only changes whether the line accepts arrivals; guests already in
        // it are still served.
        for (const auto& queue : _queueList) queue->isUnlock = queue->_queueId < lineNum;
    } else if (propertyId == PropertyIdEnum::LineDuration) {
        const float lineDuration = LineDuration();
        // A sale already under way keeps the duration it was started with; the new value counts
        // from the next sale.
        for (const auto& queue : _queueList) queue->lineDuration = lineDuration;
    } else {
        LogUtil::LogErr("OnBuildingUpgrade error, unknow propertyId: " + std::to_string(static_cast<int>(propertyId)));
    }
}

eng::Vector3 TicketZoneMgr::GetTutorialLineUpPoint() const {
    TicketZoneQueue* first = GetFirstQueueForTutorial();
    // The slot count is checked first so that the head position is not asked of a line without
    // slots; the zero vector stands for no such point.
    return first && first->_lineUpMgr.GetMaxLineUpPeopleNum() > 0 ? first->_lineUpMgr.GetFirstPointPos()
                                                                  : eng::Vector3{};
}

void TicketZoneMgr::SetGateZeroLayer(const char* layer) {
    if (gateMachines.empty() || !gateMachines[0]) return;
    for (eng::SpriteRenderer* sprite : gateMachines[0]->gameObject().GetComponentsInChildren<eng::SpriteRenderer>())
        sprite->sortingLayerName = layer;
}

void TicketZoneMgr::OnGuestRemove(Guest* guest) {
    // The search stops at the first place that held the guest, the waiting area before the lines.
    if (GuestWaitingBuffer* buffer = guestWaitingBuffer.Get(); buffer && buffer->RemoveGuest(guest)) return;
    for (const auto& queue : _queueList)
        if (queue->DropGuest(guest)) return;
}

}  // namespace game
