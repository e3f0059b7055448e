/*
 * Moves a position along paths and checks speed, waypoint reports and the handling of the start
 * point. Walk builds a tween that reads and writes the fixture's pos and logs each waypoint index
 * with the position at that moment. Frames then advances the tween manager in steps of 1/8 s, and
 * the tests compare pos and the log at chosen times.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace {

using eng::PathType;
using eng::TweenManager;
using eng::Tweens;
using eng::Vector3;

class PathTween : public ::testing::Test {
protected:
    // The tweens hold callbacks into this fixture, so they are dropped before it is destroyed.
    void TearDown() override { eng::Registry::ResetAll(); }

    std::shared_ptr<eng::PathTween> Walk(std::vector<Vector3> points, float duration, PathType type) {
        auto tween = Tweens::Path([this] { return pos; }, [this](Vector3 p) { pos = p; }, std::move(points),
                                  duration, type);
        tween->OnWaypointChange([this](int i) { waypoints.emplace_back(i, pos); });
        return tween;
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) TweenManager::Update(0.125f, 0.125f);
    }
    void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }

    Vector3 pos;
    std::vector<std::pair<int, Vector3>> waypoints;
};

TEST_F(PathTween, ConstantSpeedOverUnequalSegmentsWithWaypointsFromTheStart) {
    // The segments are 1, 3 and 2 long, 6 units in 6 s, so the distance walked equals the time:
    // after 2 s it is 1 along x and 1 along y.
    Walk({{1, 0, 0}, {1, 3, 0}, {1, 3, 2}}, 6, PathType::Linear);
    Frames(0.125f);
    ASSERT_EQ(waypoints.size(), 1u);
    EXPECT_EQ(waypoints[0].first, 0);
    Frames(0.375f);
    ExpectNear(pos, {0.5f, 0, 0});
    Frames(1.5f);
    ExpectNear(pos, {1, 1, 0});
    Frames(3.5f);
    ExpectNear(pos, {1, 3, 1.5f});
    Frames(1);
    // Index 0 is the start position, which comes before the three given points.
    ASSERT_EQ(waypoints.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(waypoints[i].first, i);
    ExpectNear(waypoints[2].second, {1, 3, 0});
    ExpectNear(pos, {1, 3, 2});
}

TEST_F(PathTween, CatmullRomPassesThroughItsPointsAtEvenSpeed) {
    auto tween = Walk({{2, 2, 0}, {4, 0, 0}, {6, 2, 0}}, 3, PathType::CatmullRom);
    std::vector<Vector3> trace;
    tween->OnUpdate([&] { trace.push_back(pos); });
    Frames(4);
    ASSERT_EQ(waypoints.size(), 4u);
    const eng::TweenPath& path = tween->Path();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(waypoints[i].first, i);
        // WaypointDistances holds how far along the curve each waypoint lies, and PointAt must
        // turn that distance back into the waypoint.
        ExpectNear(path.PointAt(path.WaypointDistances()[i]), path.Waypoints()[i]);
    }
    ExpectNear(pos, {6, 2, 0});
    float step = Vector3::Distance(trace[0], trace[1]);
    // Compares neighbouring frames with the first step; the tolerance allows for straight
    // distances measured on a curve. Updates after the end would add steps of length zero and fail
    // here.
    for (size_t i = 1; i + 1 < trace.size(); ++i) EXPECT_NEAR(Vector3::Distance(trace[i], trace[i + 1]), step, 0.02f);
}

TEST_F(PathTween, AFirstPointOnTheStartIsNoWaypointOfItsOwn) {
    pos = {1, 1, 0};
    auto tween = Walk({{1, 1, 0}, {3, 1, 0}}, 2, PathType::Linear);
    // The 2 now means units per second: the path is 2 long and takes 1 s, so x = 2 after half a
    // second.
    tween->SetSpeedBased();
    Frames(0.5f);
    ExpectNear(pos, {2, 1, 0});
    Frames(0.5f);
    // The start and the first point coincide and count once, leaving indices 0 and 1.
    ASSERT_EQ(waypoints.size(), 2u);
    EXPECT_EQ(waypoints[1].first, 1);
    EXPECT_FALSE(tween->IsActive());
}

}  // namespace
