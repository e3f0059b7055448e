/*
 * Walks a courier along a path found once and destroys its game object at the end. Move builds a
 * linear path tween whose callbacks drive the rest: a waypoint turns the courier toward the next
 * point, an update refreshes the drawing order, and completion ends the walk. The callbacks hold a
 * Ref and test it before touching the courier. Facing picks the front or back skeleton and mirrors
 * body.
 */
#include "game/features/orders/orders/Postman.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/GameConfig.h"
#include "game/features/orders/OrdersServices.h"

namespace game {

namespace {

// Sums the straight segments: (0,0,0), (3,4,0), (3,10,0) gives 5 + 6 = 11. An empty path or a
// single point gives 0.
float PathLength(const std::vector<eng::Vector3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        eng::Vector3 d{path[i].x - path[i - 1].x, path[i].y - path[i - 1].y, path[i].z - path[i - 1].z};
        length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    return length;
}

}  // namespace

void Postman::Init() {
    if (frontSke) frontMeshRenderer = eng::Ref<eng::Renderer>(frontSke.Get());
    if (backSke) backMeshRenderer = eng::Ref<eng::Renderer>(backSke.Get());
    MoveToLeavePark();
}

void Postman::MoveToLeavePark() {
    std::vector<eng::Vector3> path = OrdersServices::Get().FindCourierPath(transform().position());
    Move(path, [self = eng::Ref<Postman>(this)] {
        if (Postman* postman = self.Get()) postman->MoveComplete();
    }, nullptr);
}

float Postman::GetMoveSpeed() { return GameConfig::guestDefaultMoveSpeed; }

void Postman::Move(const std::vector<eng::Vector3>& path, Action complete, Action stepComplete) {
    _nextPoint = 0;
    float duration = PathLength(path) / GetMoveSpeed();
    eng::Ref<Postman> self(this);
    _tweener = eng::Tweens::Path(transform(), path, duration, eng::PathType::Linear, 10);
    _tweener->OnWaypointChange([self, path, stepComplete](int) {
        if (Postman* postman = self.Get()) postman->OnWaypoint(path, stepComplete);
    });
    _tweener->OnUpdate([self] {
        if (Postman* postman = self.Get()) postman->UpdateSortingOrder();
    });
    _tweener->OnComplete([self, complete] {
        // Cleared before complete runs, so a Move started from complete keeps its new tween.
        // complete runs even if the courier is gone and must check its own references.
        if (Postman* postman = self.Get()) postman->_tweener = nullptr;
        if (complete) complete();
    });
}

void Postman::OnWaypoint(const std::vector<eng::Vector3>& path, const Action& stepComplete) {
    if (_nextPoint >= path.size()) return;
    if (stepComplete) stepComplete();
    // True only for a changed direction, so the walk loop does not restart at each waypoint of a
    // straight stretch.
    if (FaceToPos(path[_nextPoint])) PlayWalkAnim();
    ++_nextPoint;
}

void Postman::PlayWalkAnim() {
    eng::SkeletonAnimation* ani = activeSke.Get();
    if (ani && ani->animationState()) ani->animationState()->SetAnimation(0, "walk", true);
}

void Postman::MoveComplete() { eng::Object::Destroy(&gameObject()); }

bool Postman::FaceToPos(eng::Vector3 pos) {
    eng::Vector3 own = transform().position();
    // Equal y counts as lower and equal x as right: from (0,0), (-1,2) gives Left, (1,2) Up,
    // (-1,-1) Down and (1,0) Right.
    bool higher = pos.y > own.y;
    if (pos.x < own.x)
        facingDirection = higher ? Direction::Left : Direction::Down;
    else
        facingDirection = higher ? Direction::Up : Direction::Right;
    return UpdateFacing(false);
}

void Postman::ShowSkeleton(bool front) {
    eng::Ref<eng::SkeletonAnimation> shown = front ? frontSke : backSke;
    eng::Ref<eng::SkeletonAnimation> hidden = front ? backSke : frontSke;
    if (shown) shown->gameObject().SetActive(true);
    if (hidden) hidden->gameObject().SetActive(false);
    activeSke = shown;
    _activeMeshRenderer = front ? frontMeshRenderer : backMeshRenderer;
}

bool Postman::UpdateFacing(bool forceUpdate) {
    if (facingDirection == lastFacingDirection && !forceUpdate) return false;
    switch (facingDirection) {
        case Direction::Up: ShowSkeleton(false); FaceToRight(); break;
        case Direction::Down: ShowSkeleton(true); FaceToLeft(); break;
        case Direction::Left: ShowSkeleton(false); FaceToLeft(); break;
        case Direction::Right: ShowSkeleton(true); FaceToRight(); break;
        case Direction::None: break;
    }
    lastFacingDirection = facingDirection;
    // The renderer just shown may hold an older order, so it gets the current one.
    if (_activeMeshRenderer) _activeMeshRenderer->sortingOrder = _curSortingOrder;
    return true;
}

bool Postman::FaceByDirection(Direction direction) {
    facingDirection = direction;
    return UpdateFacing(true);
}

void Postman::FaceToRight() {
    if (body) body->SetLocalScale({-1, 1, 1});
}

void Postman::FaceToLeft() {
    if (body) body->SetLocalScale({1, 1, 1});
}

// The rig faces left unmirrored, so a positive x scale means left; without a body the answer is
// false.
bool Postman::GetIsFacingLeft() const { return body && body->localScale().x > 0; }

void Postman::UpdateSortingOrder() {
    if (!_activeMeshRenderer) return;
    // Lower positions get a larger order: y 1.5 gives -1500, y -2 gives 2000.
    _curSortingOrder = static_cast<int>(-1000.0f * transform().position().y);
    _activeMeshRenderer->sortingOrder = _curSortingOrder;
}

}  // namespace game
