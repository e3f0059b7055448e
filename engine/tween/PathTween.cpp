/*
 * Turns eased progress into a distance along a path built at the start, hands the point there to
 * the setter, and reports the waypoints passed on forward loops.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/SmallBlockPool.h"

namespace eng {

// The points are copied, so the span need only last through this call.
PathTween::PathTween(Getter getter, Setter setter, std::span<const Vector3> points, float duration, PathType type,
                     int resolution)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(points.begin(), points.end(), SmallBlockPool::Resource()),
      type_(type),
      resolution_(resolution) {}

PathTween& PathTween::OnWaypointChange(WaypointCallback callback) {
    onWaypoint_ = std::move(callback);
    return *this;
}

void PathTween::Begin() { path_ = TweenPath(getter_ ? getter_() : Vector3{}, points_, type_, resolution_); }

void PathTween::BeginLoop(int loop) {
    if (!IsBackwardLoop(loop)) lastWaypoint_ = -1;
}

void PathTween::Apply(float eased, int loop) {
    float distance = eased * path_.Length();
    Vector3 position = path_.PointAt(distance);
    if (GetLoopType() == LoopType::Incremental && loop > 0)
        position += (path_.Waypoints().back() - path_.Waypoints().front()) * static_cast<float>(loop);
    if (setter_) setter_(position);
    if (IsBackwardLoop(loop)) return;
    const auto& marks = path_.WaypointDistances();
    int epoch = Epoch();
    // One step can pass several waypoints: on a path of length 10 with marks 0, 3 and 7, a first
    // step to 0.8 reports 0, 1 and 2. An ease that swings back repeats none, as the index only
    // rises within a loop.
    while (lastWaypoint_ + 1 < static_cast<int>(marks.size()) && marks[lastWaypoint_ + 1] <= distance) {
        ++lastWaypoint_;
        if (onWaypoint_) onWaypoint_(lastWaypoint_);
        // A callback may have changed the tween's epoch, and the rest of this step then no longer
        // applies.
        if (Epoch() != epoch) return;
    }
}

void PathTween::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
    onWaypoint_ = nullptr;
    Tween::Release();
}

}  // namespace eng
