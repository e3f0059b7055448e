#pragma once
#include <memory_resource>
#include <span>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace eng {

// Moves a point from where it is at the start through a list of points, in 3D, at constant speed along the path
// (the ease applies to the distance covered). The waypoint callback gets 0 at the start and i on reaching the
// i-th point (see TweenPath); it fires while moving forwards.
class PathTween : public Tween {
public:
    using Getter = SmallFunction<Vector3()>;
    using Setter = SmallFunction<void(Vector3)>;
    using WaypointCallback = SmallFunction<void(int)>;

    PathTween(Getter getter, Setter setter, std::span<const Vector3> points, float duration, PathType type,
              int resolution);

    PathTween& OnWaypointChange(WaypointCallback callback);
    // Valid once the tween has started.
    const TweenPath& Path() const { return path_; }

protected:
    void Begin() override;
    void Apply(float eased, int loop) override;
    void BeginLoop(int loop) override;
    float SpeedDistance() const override { return path_.Length(); }
    void Release() override;

private:
    Getter getter_;
    Setter setter_;
    std::pmr::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    WaypointCallback onWaypoint_;
    TweenPath path_;
    int lastWaypoint_ = -1;
};

}  // namespace eng
