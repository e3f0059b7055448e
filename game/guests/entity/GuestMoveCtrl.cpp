/*
 * Moves a guest with one tween per walk, lasting distance divided by speed. Both Move overloads
 * stop the running walk, start the walk animation and hand the new tween to Keep, which attaches
 * the step update, the completion and the hot-sell time scale. Snow walks branch off to the snow
 * controller before any of this. Tween callbacks hold this controller weakly, so they do nothing
 * once it is gone.
 */
#include "game/guests/entity/GuestMoveCtrl.h"

#include <span>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/GameConfig.h"
#include "game/core/util/V3Util.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/entity/GuestSnowWalkCtrl.h"
#include "game/guests/paths/PathDataPool.h"
#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {

namespace {

// A guest this close to a path's first point does not turn towards it first.
constexpr float kOnFirstPoint = 0.1f;

const char* WalkAnimOf(WalkAnimState state) {
    switch (state) {
        case WalkAnimState::WalkInDoorAndFlag: return "walk1_flag";
        case WalkAnimState::WalkOutsideUseFoot: return "walk_board1";
        default: return "walk1";
    }
}

}  // namespace

GuestMoveCtrl::GuestMoveCtrl(Guest* guest)
    : _speed(GameConfig::guestDefaultMoveSpeed),
      _guest(guest),
      _snowWalkCtrl(std::make_shared<GuestSnowWalkCtrl>(guest)) {
    // Room for the longest walk a finder makes, so walks copy their points without reaching the heap.
    _walkPoints.reserve(PathDataPool::kRoom);
}

// The scale is applied to the tween and not to `_speed`, so a walk already under way can change
// pace without being planned again.
float GuestMoveCtrl::GetTweenTimeScale() {
    return HotSellMgr::Instance().isInHotSell ? GameConfig::hotSellSpeedMultiple : 1.0f;
}

void GuestMoveCtrl::PlayWalkAnim() { _guest->PlayAnim(WalkAnimOf(_guest->GetWalkAnimState()), true); }

GuestSnowWalkCtrl& GuestMoveCtrl::SnowWalk() { return *_snowWalkCtrl; }

void GuestMoveCtrl::Move(eng::Vector3 pos, Action complete) {
    if (_guest->isOnSnow) {
        SnowWalk().MoveOnSnow(pos, std::move(complete));
        return;
    }
    Stop();
    // A distance of 6 at speed 2 gives 3 seconds before the time scale. `_speed` must be above
    // zero.
    const float duration = eng::Vector3::Distance(_guest->GetPosition(), pos) / _speed;
    _guest->FaceToPos(pos);
    PlayWalkAnim();
    targetPos = pos;
    Keep(eng::Tweens::Move(_guest->transform(), pos, duration), std::move(complete));
}

void GuestMoveCtrl::Move(const PathData& path, Action complete, Action stepComplete) {
    if (_guest->GetWalkAnimState() == WalkAnimState::SkiForWalking) {
        SnowWalk().MoveOnSnow(path, std::move(complete));
        return;
    }
    Stop();
    moveDuration = V3Util::GetDistanceByPath(path.pointList) / _speed;
    PlayWalkAnim();
    const bool onFirst = !path.pointList.empty() &&
                         eng::Vector3::Distance(_guest->GetPosition(), path.pointList.front()) < kOnFirstPoint;
    // The counter indexes the full `_walkPoints`, not the shortened span. Standing on the first of
    // three points, the tween gets points 1 and 2 and the counter starts at 1, so the first
    // waypoint callback turns the guest to point 1.
    _pointCounter = onFirst ? 1 : 0;
    _walkPoints = path.pointList;
    // The tween would turn the guest to a first point it already stands on; that point is left out unless it is
    // the only one.
    std::span<const eng::Vector3> tweenPoints(_walkPoints);
    if (onFirst && tweenPoints.size() > 1) tweenPoints = tweenPoints.subspan(1);
    auto tween = eng::Tweens::Path(_guest->transform(), tweenPoints, moveDuration);
    std::weak_ptr<GuestMoveCtrl> weak = weak_from_this();
    tween->OnWaypointChange([weak, stepComplete = std::move(stepComplete)](int) {
        if (auto self = weak.lock()) self->OnWaypoint(stepComplete);
    });
    Keep(std::move(tween), std::move(complete));
}

// The tween's own waypoint number is ignored, since it may refer to the shortened list. Calls past
// the last point return before `stepComplete`, and the walk animation is started again only when
// FaceToPos returns true.
void GuestMoveCtrl::OnWaypoint(const Action& stepComplete) {
    if (_pointCounter >= _walkPoints.size()) return;
    if (stepComplete) stepComplete();
    if (_guest->FaceToPos(_walkPoints[_pointCounter])) PlayWalkAnim();
    ++_pointCounter;
}

void GuestMoveCtrl::Keep(std::shared_ptr<eng::Tween> tween, Action complete) {
    std::weak_ptr<GuestMoveCtrl> weak = weak_from_this();
    tween->OnUpdate([weak] {
        if (auto self = weak.lock()) self->OnWalkUpdate();
    });
    tween->OnComplete([weak, complete = std::move(complete)] {
        auto self = weak.lock();
        if (!self) return;
        // Released before `complete` runs, because that callback may start another walk; a reset
        // afterwards would drop the new walk's tween.
        self->_tweener.reset();
        if (complete) complete();
    });
    tween->SetTimeScale(GetTweenTimeScale());
    _tweener = std::move(tween);
}

void GuestMoveCtrl::OnWalkUpdate() {
    _guest->UpdateSortingOrder();
    if (_guest->skeGridOptimizeItem) _guest->skeGridOptimizeItem->OnMove();
}

void GuestMoveCtrl::Stop() {
    if (_tweener) {
        // Moved to a local first, so `_tweener` is already empty while the tween is being killed.
        std::shared_ptr<eng::Tween> running = std::move(_tweener);
        running->Kill();
    }
    _snowWalkCtrl->Stop();
}

void GuestMoveCtrl::OnHotSellStateChange() {
    if (_tweener) _tweener->SetTimeScale(GetTweenTimeScale());
}

}  // namespace game
