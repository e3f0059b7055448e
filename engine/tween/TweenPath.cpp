/*
 * Builds a list of points with the running distance at each, so that a distance along the path can
 * be turned into a point by search. Straight paths measure their waypoints directly; curved ones
 * are first sampled, and their length is the sum of the short chords between samples. The
 * constructor does all of this, and PointAt only reads the result.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace eng {
namespace {

constexpr float kSamePoint = 1e-4f;

// Gives p1 at t 0 and p2 at t 1, so neighbouring segments meet at their shared waypoint.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

TweenPath::TweenPath(Vector3 start, std::span<const Vector3> points, PathType type, int resolution) {
    waypoints_.reserve(points.size() + 1);
    waypoints_.push_back(start);
    for (size_t i = 0; i < points.size(); ++i)
        if (i > 0 || Vector3::Distance(start, points[i]) >= kSamePoint) waypoints_.push_back(points[i]);
    // A lone waypoint has no neighbour to mirror, so such a path counts as straight.
    curved_ = type == PathType::CatmullRom && waypoints_.size() > 1;
    if (curved_) SampleCatmullRom(std::max(1, resolution));
    const auto& samples = Samples();
    distances_.reserve(samples.size());
    float total = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0) total += Vector3::Distance(samples[i - 1], samples[i]);
        distances_.push_back(total);
    }
    if (!curved_) return;
    const size_t perSegment = static_cast<size_t>(std::max(1, resolution));
    waypointDistances_.reserve(waypoints_.size());
    // Each segment adds perSegment samples: with 3 waypoints and a resolution of 10, the waypoints
    // sit at samples 0, 10 and 20.
    for (size_t i = 0; i < waypoints_.size(); ++i) waypointDistances_.push_back(distances_[i * perSegment]);
}

// Ends are extended by mirroring the neighbouring point, so the curve starts and ends on its first and last
// waypoints heading along the first and last segments.
Vector3 TweenPath::Waypoint(int index) const {
    int last = static_cast<int>(waypoints_.size()) - 1;
    if (index < 0) return waypoints_[0] * 2 - waypoints_[1];
    if (index > last) return waypoints_[last] * 2 - waypoints_[last - 1];
    return waypoints_[index];
}

void TweenPath::SampleCatmullRom(int resolution) {
    int segments = static_cast<int>(waypoints_.size()) - 1;
    samples_.reserve(size_t(segments) * resolution + 1);
    for (int s = 0; s < segments; ++s)
        for (int k = 0; k < resolution; ++k)
            samples_.push_back(CatmullRom(Waypoint(s - 1), Waypoint(s), Waypoint(s + 1), Waypoint(s + 2),
                                          float(k) / resolution));
    // The loops leave out each segment's end, which the next segment supplies as its start; the
    // last one needs it added.
    samples_.push_back(waypoints_.back());
}

Vector3 TweenPath::PointAt(float distance) const {
    const auto& samples = Samples();
    if (distance <= 0 || samples.size() == 1) return samples.front();
    if (distance >= Length()) return samples.back();
    // The checks above leave i at 1 or more. With distances 0, 3 and 7, a distance of 4 gives i 2
    // and t 0.25.
    size_t i = std::upper_bound(distances_.begin(), distances_.end(), distance) - distances_.begin();
    float segment = distances_[i] - distances_[i - 1];
    float t = segment > 0 ? (distance - distances_[i - 1]) / segment : 0.f;
    return Vector3::Lerp(samples[i - 1], samples[i], t);
}

}  // namespace eng
