/*
 * Walks a guest in legs made of animation-driven steps. NextLeg picks a point, MoveLeg divides the
 * way to it, and Step plays one cycle whose events call Push and whose end counts down and calls
 * Step again. At zero the leg's callback runs, which is either the next leg or Finish. Each start
 * and each Stop changes `_walk`, so animation callbacks from an earlier walk are ignored.
 */
#include "game/guests/entity/GuestSnowWalkCtrl.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/guests/Guest.h"
#include "game/guests/paths/PathData.h"
#include "game/guests/paths/PathDataPool.h"

namespace game {

namespace {

constexpr float kShortestLeg = 0.01f;

}  // namespace

GuestSnowWalkCtrl::GuestSnowWalkCtrl(Guest* guest) : _guest(guest) {
    // Room for the longest walk a finder makes, so walks copy their points without reaching the heap.
    _path.reserve(PathDataPool::kRoom);
}

// A leg of 5 gives int(2.5) + 1 = 3 steps of about 1.67. An exact multiple also gets the extra
// step: 4 gives 3 steps of about 1.33. Below the shortest leg the answer is 0, which Step takes as
// already done.
int GuestSnowWalkCtrl::StepsFor(float distance) {
    if (distance < kShortestLeg) return 0;
    return static_cast<int>(distance * (1.0f / ONE_STEP_DISTANCE)) + 1;
}

void GuestSnowWalkCtrl::MoveOnSnow(eng::Vector3 pos, Action complete) {
    _allMoveComplete = std::move(complete);
    ++_walk;
    _path.clear();
    MoveLeg(_guest->GetPosition(), pos, [this] { Finish(); });
}

void GuestSnowWalkCtrl::MoveOnSnow(const PathData& path, Action complete) {
    _allMoveComplete = std::move(complete);
    ++_walk;
    _path = path.pointList;
    if (_path.size() < 2) {
        Finish();
        return;
    }
    _pathCount = 0;
    NextLeg();
}

// The count goes up before it is read, so from 0 the first target is point 1. The leg starts from
// the guest's actual position, not from point 0.
void GuestSnowWalkCtrl::NextLeg() {
    ++_pathCount;
    if (_pathCount >= _path.size()) {
        Finish();
        return;
    }
    MoveLeg(_guest->GetPosition(), _path[_pathCount], [this] { NextLeg(); });
}

void GuestSnowWalkCtrl::MoveLeg(eng::Vector3 start, eng::Vector3 end, Action legComplete) {
    _moveOnSnowPointComplete = std::move(legComplete);
    const float distance = eng::Vector3::Distance(start, end);
    _moveCount = StepsFor(distance);
    _moveOneStepVector = _moveCount > 0 ? (end - start) / static_cast<float>(_moveCount) : eng::Vector3{};
    _guest->FaceToPos(end);
    Step();
}

void GuestSnowWalkCtrl::Step() {
    if (_moveCount <= 0) {
        // Run from a copy, because NextLeg leads back to MoveLeg, which assigns this member while
        // the callback is still running.
        Action legDone = _moveOnSnowPointComplete;
        if (legDone) legDone();
        return;
    }
    _guest->UpdateSortingOrder();
    _stepStart = _guest->GetPosition();
    std::weak_ptr<GuestSnowWalkCtrl> weak = weak_from_this();
    const int walk = _walk;
    auto guard = [weak, walk](auto fn) {
        return [weak, walk, fn] {
            auto self = weak.lock();
            if (self && self->_walk == walk) fn(*self);
        };
    };
    // The handler order matters: for a step of 1.5 units the first push ends at 0.3 and the second
    // at 1.5, both measured from `_stepStart`.
    _guest->PlayAnim("skiing1", false, guard([](GuestSnowWalkCtrl& s) { s.OnStepComplete(); }),
                     {guard([](GuestSnowWalkCtrl& s) { s.Push(0.2f, 0.3f, true); }),
                      guard([](GuestSnowWalkCtrl& s) { s.Push(1.0f, 1.27f, false); })});
}

void GuestSnowWalkCtrl::Push(float reach, float duration, bool easeIn) {
    // Each push ends at its share of the step from where the step began, so an overlap loses no distance.
    auto tween = eng::Tweens::Move(_guest->transform(), _stepStart + _moveOneStepVector * reach, duration);
    tween->SetEase(easeIn ? eng::Ease::InSine : eng::Ease::OutSine);
    _tweener = std::move(tween);
}

void GuestSnowWalkCtrl::OnStepComplete() {
    --_moveCount;
    if (eng::SkeletonAnimation* ske = _guest->GetActiveSke(); ske && ske->animationState())
        ske->animationState()->ClearTracks();
    Step();
}

void GuestSnowWalkCtrl::Finish() {
    // Stop comes first, so the old walk is over before `complete` runs. The callback is copied
    // because it may start a new walk that replaces `_allMoveComplete`.
    Stop();
    Action complete = _allMoveComplete;
    if (complete) complete();
}

void GuestSnowWalkCtrl::Stop() {
    ++_walk;
    if (_tweener) {
        std::shared_ptr<eng::Tween> running = std::move(_tweener);
        running->Kill();
    }
}

}  // namespace game
