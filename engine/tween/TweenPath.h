#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

enum class PathType { Linear, CatmullRom };

// The geometry of a path tween: a start and the points it goes through, measured by arc length. Waypoint 0 is
// the start, waypoint i the i-th point; a first point lying on the start is not a waypoint of its own.
class TweenPath {
public:
    TweenPath() = default;
    // `resolution`: samples per segment of a curved path (a linear path needs none).
    TweenPath(Vector3 start, const std::vector<Vector3>& points, PathType type, int resolution);

    float Length() const { return distances_.empty() ? 0.f : distances_.back(); }
    // The point `distance` along the path, clamped to its ends.
    Vector3 PointAt(float distance) const;
    const std::vector<Vector3>& Waypoints() const { return waypoints_; }
    // Distance along the path of each waypoint.
    const std::vector<float>& WaypointDistances() const { return curved_ ? waypointDistances_ : distances_; }

private:
    void SampleCatmullRom(int resolution);
    Vector3 Waypoint(int index) const;
    // The points measured: the waypoints themselves on a straight path.
    const std::vector<Vector3>& Samples() const { return curved_ ? samples_ : waypoints_; }

    bool curved_ = false;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> samples_;  // curved paths only
    std::vector<float> distances_;  // of each sample
    std::vector<float> waypointDistances_;  // curved paths only
};

}  // namespace eng
