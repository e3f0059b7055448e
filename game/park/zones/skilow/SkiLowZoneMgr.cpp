/*
 * Spreads guests over the belts and takes out those who leave the scene. GetLessGuestBelt picks a
 * belt and counts the guest as expected there until it joins the line; from then on the belt and
 * its moving places take over. Init must hand the belts their enter nodes and slot containers
 * before any of this works. The tutorial methods act on the first belt alone, apart from the pause
 * flag, which holds back both.
 */
#include "game/park/zones/skilow/SkiLowZoneMgr.h"

#include "engine/core/Delegate.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/StoredVisit.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

void SkiLowZoneMgr::Awake() {
    ZoneInstance<SkiLowZoneMgr>::Awake();
    EventMgr::Instance().guestRemove.AddListener(eng::Delegate<Guest*>::Method(this, &SkiLowZoneMgr::OnGuestRemove));
}

void SkiLowZoneMgr::OnDestroy() {
    EventMgr::Instance().guestRemove.RemoveListener(eng::Delegate<Guest*>::Method(this, &SkiLowZoneMgr::OnGuestRemove));
    ZoneInstance<SkiLowZoneMgr>::OnDestroy();
}

void SkiLowZoneMgr::OnGuestRemove(Guest* guest) {
    for (size_t i = 0; i < conveyorBelt.size(); ++i) {
        SkiLowZoneBelt* belt = Belt(i);
        if (!belt) continue;
        CommonObjLineUpMgr& line = belt->_queueObjMgr._lineUpMgr;
        // A guest may be standing in the line or riding on a place, so both are searched; leaving
        // it in either would keep a pointer to a removed guest.
        if (ILineUp* walker = line.FindByGuest(guest)) line.DropPeople(walker);
        for (const auto& item : belt->itemList)
            if (auto* place = item.Get(); place && place->guest && place->guest->GetGuest() == guest)
                place->DropGuest(place->guest);
    }
}

void SkiLowZoneMgr::Init() {
    for (size_t i = 0; i < conveyorBelt.size(); ++i) {
        SkiLowZoneBelt* belt = Belt(i);
        if (!belt) continue;
        // Belts, enter nodes and slot containers are matched by index; a belt beyond the end of
        // either list gets null for it.
        PathFindingNode* enter = i < queueEnterNode.size() ? queueEnterNode[i].Get() : nullptr;
        eng::GameObject* slots = i < queueNodesContainer.size() ? queueNodesContainer[i].Get() : nullptr;
        belt->Init(enter, slots);
    }
    if (auto* bubble = storeCoinPropertyHandler.Get()) bubble->Init(this, parkObjIdEnum::BuildingSkiLowBelt);
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiLowZone)) {
        // The slope's machinery stays in view under the cover.
        eng::GameObject* container = ZoneSceneObjContainer.Get();
        // The container was fetched beforehand so that it can be switched on again whatever this
        // call does to it.
        LoadNotUnlockZone();
        if (container) container->SetActive(true);
    }
}

SkiLowZoneBelt* SkiLowZoneMgr::Belt(size_t i) const { return i < conveyorBelt.size() ? conveyorBelt[i].Get() : nullptr; }

SkiLowZoneBelt* SkiLowZoneMgr::GetLessGuestBelt() {
    SkiLowZoneBelt* first = Belt(0);
    SkiLowZoneBelt* second = Belt(1);
    if (!first) return nullptr;
    if (first->IsQueueFull() && (!second || second->IsQueueFull())) return nullptr;
    SkiLowZoneBelt* chosen = first;
    // Expected guests count too: with 2 queued and 1 coming on the first belt, a second belt with
    // 2 in all wins; a tie goes to the first belt.
    if (second && second->isBeltUnlock && second->GetQueueGuestNum() < first->GetQueueGuestNum()) chosen = second;
    // Counted at once, so the next guest to ask sees this one before it has reached the line.
    chosen->MarkGuestWillCome();
    return chosen;
}

void SkiLowZoneMgr::StartSki(ISkiRunGuest* skier) {
    SettleStoredVisit(parkObjIdEnum::BuildingSkiLowBelt, skier ? skier->GetGuest() : nullptr, interactCompleteEvent,
                      false);
}

eng::Vector3 SkiLowZoneMgr::GetQueueFirstPointForTutorial() const {
    SkiLowZoneBelt* first = Belt(0);
    return first && first->_queueObjMgr._lineUpMgr.GetMaxLineUpPeopleNum() > 0
               ? first->_queueObjMgr._lineUpMgr.GetFirstPointPos()
               : eng::Vector3{};
}

void SkiLowZoneMgr::AcceptGuestInFirstLineUpPointForTutorial(ISkiLowGuest* guest) {
    SkiLowZoneBelt* first = Belt(0);
    if (!guest || !first) return;
    guest->JumpStepOneForTutorial();
    // Joins the line directly, past TryEnterSkiLowZoneQueue, so the count of expected guests stays
    // untouched.
    first->_queueObjMgr._lineUpMgr.AddObj(guest);
}

CommonObjLineUpMgr* SkiLowZoneMgr::GetFirstBeltLineUpForTutorial() const {
    SkiLowZoneBelt* first = Belt(0);
    return first ? &first->_queueObjMgr._lineUpMgr : nullptr;
}

void SkiLowZoneMgr::HighLightAllGuestInQueue() {
    SkiLowZoneBelt* first = Belt(0);
    if (!first) return;
    SkiLowZoneQueue& queue = first->_queueObjMgr;
    // Clears the last highlight first, so a repeated call does not list a guest twice.
    ResumeAllGuestInQueueHighLight();
    for (ILineUp* walker : queue._lineUpMgr.GetAllObj()) {
        Guest* guest = walker ? walker->GetGuest() : nullptr;
        if (!guest) continue;
        guest->SetSortingOrderLayer("UIEffect");
        queue._highLightGuests.push_back(guest);
    }
}

void SkiLowZoneMgr::ResumeAllGuestInQueueHighLight() {
    SkiLowZoneBelt* first = Belt(0);
    if (!first) return;
    for (Guest* guest : first->_queueObjMgr._highLightGuests) guest->ResumeSortOrderLayer();
    first->_queueObjMgr._highLightGuests.clear();
}

}  // namespace game
