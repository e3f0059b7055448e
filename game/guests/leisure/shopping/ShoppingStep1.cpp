/*
 * Drives a shop visit as a chain of walks, where the callback of one stage starts the next. The
 * guest walks in, receives a list of shelf spots, and MoveAndSeeFreeShelves works through it by
 * tIndex. Once the index passes the end, the guest goes to the cashier, then to the leave point,
 * where the behaviour completes.
 */
#include "game/guests/leisure/shopping/ShoppingStep1.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/leisure/shopping/GuestShoppingBehaviourCtrl.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/zones/shopping/ShoppingCashier.h"
#include "game/park/zones/shopping/ShoppingNodeData.h"
#include "game/park/zones/shopping/ShoppingZoneMgr.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kNoCheckOutLine = "check out fail, result is null";

}  // namespace

void ShoppingStep1::Enter() { MoveToBusinessZoneEnterPoint(); }

void ShoppingStep1::MoveToBusinessZoneEnterPoint() {
    ShoppingZoneMgr* zone = ShoppingZoneMgr::instance;
    _behaviourCtrl->Moment(GuestEmojiMoment::GoingShopping);
    _behaviourCtrl->WalkToNode(zone, zone ? zone->GetEnterPoint() : nullptr, [this] {
        // The zone is looked up again on arrival, so the callback does not depend on the pointer
        // read before the walk.
        ShoppingZoneMgr* shop = ShoppingZoneMgr::instance;
        if (shop)
            shop->GetTargetNumFreeShelves(kShelvesToLook, willLookShelvesList);
        else
            willLookShelvesList.clear();
        tIndex = 0;
        MoveAndSeeFreeShelves();
    });
}

void ShoppingStep1::MoveAndSeeFreeShelves() {
    // An empty list, as when the zone is gone, sends the guest straight to the cashier.
    if (tIndex >= static_cast<int>(willLookShelvesList.size())) {
        MoveToCashierAndCheckOut();
        return;
    }
    ShoppingNodeData* spot = willLookShelvesList[static_cast<size_t>(tIndex)];
    _behaviourCtrl->WalkToNode(ShoppingZoneMgr::instance, spot ? spot->readyToHandlePosNode.Get() : nullptr,
                               [this, spot] { LookAtShelf(spot); });
}

void ShoppingStep1::LookAtShelf(ShoppingNodeData* spot) {
    Guest* guest = _behaviourCtrl->guest();
    std::shared_ptr<GuestHandleResult> handle = spot ? spot->TryLookAtShelves(guest) : nullptr;
    PathFindingNode* stand = spot ? spot->handlingPosNode.Get() : nullptr;
    // A spot that gives no handle or has no standing node is skipped: if the second of three
    // fails, tIndex goes from 1 to 2 and the third is tried.
    if (!handle || !stand) {
        ++tIndex;
        MoveAndSeeFreeShelves();
        return;
    }
    // The lambda holds a shared pointer to the handle, which keeps it alive during the move.
    guest->Move(stand->transform().position(), _behaviourCtrl->Guarded([this, handle] {
        _behaviourCtrl->UseFacility(handle, "put1", [this] { MoveAndSeeFreeShelves(); });
        ++tIndex;
    }));
}

void ShoppingStep1::MoveToCashierAndCheckOut() {
    ShoppingZoneMgr* zone = ShoppingZoneMgr::instance;
    _behaviourCtrl->WalkToNode(zone, zone ? zone->GetCheckOutPosNode() : nullptr, [this] { CheckOut(); });
}

void ShoppingStep1::CheckOut() {
    ShoppingZoneMgr* zone = ShoppingZoneMgr::instance;
    Guest* guest = _behaviourCtrl->guest();
    std::shared_ptr<GuestHandleWithPosResult> handle = zone ? zone->TryCheckOut(guest) : nullptr;
    // Without a handle the guest still leaves by the normal way out. Past this check zone is known
    // to be non-null, because a handle can come from nowhere else.
    if (!handle) {
        LogUtil::Log(kNoCheckOutLine);
        Leave();
        return;
    }
    if (zone->cashier) zone->cashier->InteractWithGuest(guest);
    _behaviourCtrl->UseFacility(handle, "put1", [this] { Leave(); }, GuestEmojiMoment::ShoppingFinish);
}

void ShoppingStep1::Leave() {
    ShoppingZoneMgr* zone = ShoppingZoneMgr::instance;
    _behaviourCtrl->WalkToNode(zone, zone ? zone->GetLeavePoint() : nullptr, [this] { _behaviourCtrl->Complete(); });
}

// Clearing keeps the room reserved in the constructor for the next visit.
void ShoppingStep1::ResetForLife() {
    willLookShelvesList.clear();
    tIndex = 0;
}

}  // namespace game
