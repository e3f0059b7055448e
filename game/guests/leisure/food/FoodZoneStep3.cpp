/*
 * Seats the guest at a free chair to eat, then completes the whole food court visit.
 * MoveToTableAndSit picks a table and chair, and OnArrive claims the chair; if that fails it loops
 * back to pick again. The chair is not reserved during the walk, so it can be lost on the way. The
 * loop ends with a seat, no free chair, or too many refusals.
 */
#include "game/guests/leisure/food/FoodZoneStep3.h"

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"
#include "game/park/zones/food/FoodZoneChair.h"
#include "game/park/zones/food/FoodZoneMgr.h"
#include "game/park/zones/food/FoodZoneTable.h"
#include "game/state/records/GuestHandleWithPosResult.h"

namespace game {

namespace {

// More chairs than any table has.
constexpr size_t kChairRoom = 8;

}  // namespace

FoodZoneStep3::FoodZoneStep3(GuestFoodZoneBehaviourCtrl* ctrl) : GuestFoodZoneStepBase(ctrl) {
    _freeChairs.reserve(kChairRoom);
}

void FoodZoneStep3::Enter() { MoveToTableAndSit(); }

void FoodZoneStep3::MoveToTableAndSit() {
    // Each refusal by TrySit adds one: after the first, count is 1 and the guest picks again;
    // after the second it is 2 and the visit ends.
    if (count > 1) {
        _behaviourCtrl->Complete();
        return;
    }
    FoodZoneMgr* zone = FoodZoneMgr::instance;
    table = zone ? zone->GetRandomFreeTable() : nullptr;
    _freeChairs.clear();
    if (table) table->CollectFree(_freeChairs);
    // Covers both no table and a table with no free chair, since the list was cleared first.
    if (_freeChairs.empty()) {
        LogUtil::Log("无桌子可用");
        _behaviourCtrl->Complete();
        return;
    }
    _chair = _freeChairs[static_cast<size_t>(RandomUtil::GetRandomIndexInList(_freeChairs))];
    _behaviourCtrl->WalkToNode(zone, _chair->chairPosPoint.Get(), [this] { OnArrive(); });
}

void FoodZoneStep3::OnArrive() {
    Guest* guest = _behaviourCtrl->guest();
    std::shared_ptr<GuestHandleWithPosResult> seat;
    // A chair already taken on arrival leads to a new pick without raising count; only a refused
    // TrySit does that.
    if (table && _chair && _chair->IsFree()) {
        seat = table->TrySit(guest, _chair);
        if (!seat) ++count;
    }
    if (!seat) {
        MoveToTableAndSit();
        return;
    }
    guest->transform().SetPosition(seat->sitPos);
    guest->FaceToPos(table->transform().position());
    guest->UpdateSortingOrder();
    _behaviourCtrl->UseFacility(seat, "sit_eat", [this] { _behaviourCtrl->Complete(); }, GuestEmojiMoment::EatFinish);
}

void FoodZoneStep3::ResetForLife() {
    table = nullptr;
    count = 0;
    _chair = nullptr;
}

}  // namespace game
