/*
 * Carries guests up the slope in an endless chain of moves: a tween takes the place to the top,
 * and its completion sets down the rider, puts the place back at the foot, asks the belt for the
 * next guest and starts again. A speed change or a hot sell cuts into this by restarting the tween
 * from the present position, with the rider still aboard.
 */
#include "game/park/zones/skilow/SkiLowZoneBeltItem.h"

#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"

namespace game {

void SkiLowZoneBeltItem::Awake() {
    // Its rider goes under it for the ride: room for one from the start.
    transform().ReserveChildren(1);
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &SkiLowZoneBeltItem::OnHotSellStateChange));
}

void SkiLowZoneBeltItem::OnDestroy() {
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &SkiLowZoneBeltItem::OnHotSellStateChange));
    if (_tweener) _tweener->Kill();
}

void SkiLowZoneBeltItem::Init(eng::Vector3 start, eng::Vector3 end, SkiLowZoneBelt* belt) {
    startPoint = start;
    endPoint = end;
    _belt = belt;
    StartMove();
}

void SkiLowZoneBeltItem::InitUnlock(bool unlocked) {
    isUnlocked = unlocked;
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->color = {1, 1, 1, unlocked ? 1.0f : 0.0f};
}

float SkiLowZoneBeltItem::GetSpeed() const {
    return (_belt ? _belt->GetBeltMoveSpeed() : 1.0f) * ParkHotSell::SpeedFactor();
}

float SkiLowZoneBeltItem::GetMoveDuration() const {
    const eng::Vector3 at = transform().position();
    // Measures from the present position, so a restart halfway up covers just the rest: 6 units at
    // speed 1.5 take 4 seconds, the last 3 at speed 3 take 1. Differences in z do not count.
    const float planar = std::hypot(endPoint.x - at.x, endPoint.y - at.y);
    const float speed = GetSpeed();
    return speed > 0 ? planar / speed : 0.0f;
}

void SkiLowZoneBeltItem::StartMove() {
    if (_tweener) _tweener->Kill();
    _tweener = eng::Tweens::Move(transform(), endPoint, GetMoveDuration());
    eng::Ref<SkiLowZoneBeltItem> self(this);
    _tweener->OnComplete([self] {
        if (auto* item = self.Get()) item->MoveComplete();
    });
}

void SkiLowZoneBeltItem::MoveComplete() {
    if (guest) {
        ISkiLowGuest* rider = guest;
        // Cleared before the rider is told, so a removal during that call finds the place empty
        // and DropGuest cannot count the same rider down twice.
        guest = nullptr;
        rider->OnArriveConveyorBeltTop();
        if (Guest* g = rider->GetGuest()) g->SetParentToOrigin();
        if (_belt) _belt->ChangeRiders(-1);
    }
    // The finished tween is let go first, so StartMove does not kill it from inside its own
    // completion.
    _tweener = nullptr;
    transform().SetPosition(startPoint);
    TryReceiveGuest();
    StartMove();
}

void SkiLowZoneBeltItem::TryReceiveGuest() {
    if (!isUnlocked || !_belt) return;
    ISkiLowGuest* rider = _belt->TryReceiveOneGuestByBeltItem();
    if (!rider) return;
    // The visit is settled on boarding, not at the top.
    _belt->InteractAndSettleComplete(rider->GetGuest(), nullptr);
    guest = rider;
    rider->EnterConveyorBelt(this);
    if (Guest* g = rider->GetGuest()) g->SetParent(&transform());
    _belt->ChangeRiders(1);
}

void SkiLowZoneBeltItem::DropGuest(ISkiLowGuest* g) {
    if (g != guest) return;
    guest = nullptr;
    if (_belt) _belt->ChangeRiders(-1);
}

}  // namespace game
