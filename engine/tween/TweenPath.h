#pragma once
#include <memory_resource>
#include <span>
#include <vector>

#include "engine/core/SmallBlockPool.h"
#include "engine/core/Vector.h"

namespace eng {

enum class PathType { Linear, CatmullRom };

// The geometry of a path tween: a start and the points it goes through, measured by arc length. Waypoint 0 is
// the start, waypoint i the i-th point; a first point lying on the start is not a waypoint of its own. Its lists
// live in SmallBlockPool: guests measure a new path with every walk.
class TweenPath {
public:
    TweenPath() = default;
    // `resolution`: samples per segment of a curved path (a linear path needs none).
    TweenPath(Vector3 start, std::span<const Vector3> points, PathType type, int resolution);

    float Length() const { return distances_.empty() ? 0.f : distances_.back(); }
    // The point `distance` along the path, clamped to its ends.
    Vector3 PointAt(float distance) const;
    const std::pmr::vector<Vector3>& Waypoints() const { return waypoints_; }
    // Distance along the path of each waypoint.
    const std::pmr::vector<float>& WaypointDistances() const { return curved_ ? waypointDistances_ : distances_; }

private:
    void SampleCatmullRom(int resolution);
    Vector3 Waypoint(int index) const;
    // The points measured: the waypoints themselves on a straight path.
    const std::pmr::vector<Vector3>& Samples() const { return curved_ ? samples_ : waypoints_; }

    bool curved_ = false;
    std::pmr::vector<Vector3> waypoints_{SmallBlockPool::Resource()};
    std::pmr::vector<Vector3> samples_{SmallBlockPool::Resource()};          // curved paths only
    std::pmr::vector<float> distances_{SmallBlockPool::Resource()};          // of each sample
    std::pmr::vector<float> waypointDistances_{SmallBlockPool::Resource()};  // curved paths only
};

}  // namespace eng
