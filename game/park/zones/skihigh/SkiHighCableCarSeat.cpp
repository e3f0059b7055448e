/*
 * Moves a cable-car seat along its ropes and carries riders on it. StartMove tweens the seat over
 * what is left of the current leg; at its end MoveComplete loads or unloads riders, flips the
 * direction, jumps to the other leg's first point and calls StartMove again, so the loop feeds
 * itself. Speed changes and hot-sell events call StartMove in mid-leg, and curPathPointIndex lets
 * it resume there. Riders are held as raw pointers, which DropGuest clears when a guest goes away.
 */
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/park/zones/skihigh/ISkiHighGuest.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {
namespace {

const std::vector<eng::Vector3> kNoPoints;

// Rider spots on a seat by the cable car's level: levels 1-2, then 3 and above.
eng::Vector3 RiderPosition(int level, int rider) {
    // These are local positions under the seat, and rider must be 0 or 1. Level 2 with rider 1
    // gives (0.234, -1.256, 0).
    static const eng::Vector3 low[2] = {{-0.057f, -1.107f, 0}, {0.234f, -1.256f, 0}};
    static const eng::Vector3 high[2] = {{-0.322f, -1.563f, 0}, {-0.055f, -1.673f, 0}};
    return level >= 3 ? high[rider] : low[rider];
}

}  // namespace

void SkiHighCableCarSeat::Awake() {
    // Its riders sit under it: room for both from the start.
    transform().ReserveChildren(sittingGuest.size());
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &SkiHighCableCarSeat::OnHotSellStateChange));
}

void SkiHighCableCarSeat::OnDestroy() {
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &SkiHighCableCarSeat::OnHotSellStateChange));
    if (_tweener) _tweener->Kill();
}

void SkiHighCableCarSeat::Init(SkiHighZoneCableCar* cableCar, const std::vector<eng::Vector3>* rise,
                               const std::vector<eng::Vector3>* fall) {
    _cableCarMgr = cableCar;
    // Only the addresses are kept, so the cable car's point lists must outlive the seat's
    // movement.
    _risePathPointPos = rise;
    _fallPathPointPos = fall;
    StartMove();
}

void SkiHighCableCarSeat::InitUnlock(bool unlocked) {
    isUnlocked = unlocked;
    // A closed seat turns transparent but keeps running, so one that opens later appears wherever
    // it is on the rope.
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->color = {1, 1, 1, unlocked ? 1.0f : 0.0f};
}

const std::vector<eng::Vector3>& SkiHighCableCarSeat::GetPathPointList() const {
    const auto* points = isSeatRising ? _risePathPointPos : _fallPathPointPos;
    return points ? *points : kNoPoints;
}

// Sums the gaps between neighbours; fewer than two points give 0. Points (0,0,0), (3,4,0),
// (3,10,0) give 5 + 6 = 11.
float SkiHighCableCarSeat::GetTotalDistance(std::span<const eng::Vector3> points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Magnitude();
    return total;
}

void SkiHighCableCarSeat::StartMove() {
    // The old tween has to stop first, or two tweens would move the same transform.
    if (_tweener) _tweener->Kill();
    _tweener = nullptr;
    const std::vector<eng::Vector3>& leg = GetPathPointList();
    if (leg.empty()) {
        LogUtil::LogErr("cable-car seat " + gameObject().name() + ": its rope has no points, it stands still");
        return;
    }
    // With no point left to reach, the leg ends at once. MoveComplete resets the index to 0, so
    // its own call to StartMove does not land here again.
    if (curPathPointIndex >= static_cast<int>(leg.size())) {
        MoveComplete();
        return;
    }
    const float speed = (_cableCarMgr ? _cableCarMgr->GetMoveSpeed() : 1.0f) * ParkHotSell::SpeedFactor();
    // Dividing by a speed of zero or less gives no usable duration; the seat waits until something
    // calls StartMove again.
    if (speed <= 0) return;
    const std::span<const eng::Vector3> rest(leg.begin() + curPathPointIndex, leg.end());
    // The way to the next point counts as well, which keeps the pace constant after a restart in
    // mid-leg: 2 to the next point plus 8 beyond it at speed 2 takes 5.
    const float duration = ((rest.front() - transform().position()).Magnitude() + GetTotalDistance(rest)) / speed;
    const int base = curPathPointIndex;
    eng::Ref<SkiHighCableCarSeat> self(this);
    _tweener = eng::Tweens::Path(transform(), rest, duration);
    _tweener->OnWaypointChange([self, base](int reached) {
        // The tween counts within the remaining points, so base turns its count back into an index
        // of the whole leg: base 3 and reached 1 give 4.
        if (auto* seat = self.Get()) seat->curPathPointIndex = base + reached;
    });
    _tweener->OnComplete([self] {
        if (auto* seat = self.Get()) seat->MoveComplete();
    });
}

void SkiHighCableCarSeat::MoveComplete() {
    _tweener = nullptr;
    if (isUnlocked) {
        if (isSeatRising)
            TryReleaseGuestAtTop();
        else
            TryReceiveOneGuest();
    }
    curPathPointIndex = 0;
    // The flip comes after the riders are handled, because that choice depends on the leg just
    // finished, and before GetPathPointList, which must return the new leg.
    isSeatRising = !isSeatRising;
    const std::vector<eng::Vector3>& leg = GetPathPointList();
    if (!leg.empty()) transform().SetPosition(leg.front());
    StartMove();
}

void SkiHighCableCarSeat::TryReceiveOneGuest() {
    SkiHighZoneMgr* zone = SkiHighZoneMgr::instance;
    if (!zone || !zone->_queueMgr) return;
    auto riders = zone->_queueMgr->TryReleaseOneGuest();
    if (!riders) return;
    const int level = _cableCarMgr ? _cableCarMgr->GetLevel() : 1;
    for (int i = 0; i < 2; ++i) {
        ISkiHighGuest* rider = (*riders)[static_cast<size_t>(i)];
        if (!rider) continue;
        Guest* guest = rider->GetGuest();
        // Read before boarding, which attaches the guest to the seat, so the coin effects play
        // where the guest stood in the queue.
        const eng::Vector3 before = guest ? guest->GetPosition() : transform().position();
        sittingGuest[static_cast<size_t>(i)] = rider;
        rider->DoSitOnCableCarSeat(this);
        if (guest) {
            if (level >= 5) guest->HideGuest();
            // Set after boarding because the position is relative to the seat, and it replaces the
            // spot chosen by the rider itself. From level 5 the guest is also hidden until the
            // top.
            guest->SetLocalPosition(RiderPosition(level, i));
        }
        const int guestId = guest ? guest->guestData.guestId : 0;
        // The fare is settled for each rider at boarding, not on arrival.
        const BigNumber fare = GamePlaySettlement::UseCableCarCompleteAndSettle(guestId);
        ParkEffects::Get().PlayGetCoinEffect(before, fare);
        ParkEffects::Get().PlayGetCoinTextEffect(before, fare, GamePlaySettlement::GetProfitAdditionForShow(guestId));
    }
}

void SkiHighCableCarSeat::TryReleaseGuestAtTop() {
    // The seat is emptied before the riders are told, so anything ArriveSkiHighZone sets off
    // already finds it free.
    std::array<ISkiHighGuest*, 2> riders = sittingGuest;
    sittingGuest = {nullptr, nullptr};
    for (ISkiHighGuest* rider : riders) {
        if (!rider) continue;
        if (Guest* guest = rider->GetGuest()) guest->ShowGuest();
        rider->ArriveSkiHighZone();
    }
}

void SkiHighCableCarSeat::DropGuest(ISkiHighGuest* guest) {
    for (auto& rider : sittingGuest)
        if (rider == guest) rider = nullptr;
}

}  // namespace game
