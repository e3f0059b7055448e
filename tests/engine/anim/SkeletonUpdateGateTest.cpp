/*
 * Feeds frame times to a SkeletonUpdateGate and checks on which frames it lets the skeleton
 * advance, by how much time, and when the late pass asks for a rebuild. Update returns the summed
 * time on an advancing frame and nothing on the others. LateUpdate follows it in the same frame,
 * and both count towards the performance cycle.
 */
#include "engine/anim/SkeletonUpdateGate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(SkeletonUpdateGateTest, NormalModeAdvancesEverySecondFrameByTheSummedTime) {
    eng::SkeletonUpdateGate gate;
    const std::vector<float> frames{0.02f, 0.03f, 0.01f, 0.04f, 0.05f};
    std::vector<std::optional<float>> advances;
    for (float dt : frames) {
        advances.push_back(gate.Update(dt));
        EXPECT_TRUE(gate.LateUpdate());
    }
    ASSERT_EQ(advances.size(), 5u);
    EXPECT_FALSE(advances[0]);
    // Skipped frames lose no time: 0.02 + 0.03, and later 0.01 + 0.04. The fifth frame is still
    // waiting for its pair.
    EXPECT_FLOAT_EQ(*advances[1], 0.05f);
    EXPECT_FALSE(advances[2]);
    EXPECT_FLOAT_EQ(*advances[3], 0.05f);
    EXPECT_FALSE(advances[4]);
}

TEST(SkeletonUpdateGateTest, PerformanceModeAdvancesOnFrame22AndRebuildsInFrame21sLatePass) {
    eng::SkeletonUpdateGate gate;
    gate.isPerformanceMode = true;
    const float step = 1.0f / 64;  // exact in binary, so sums compare exactly
    std::vector<int> advanceFrames, rebuildFrames;
    std::vector<float> advanced;
    for (int frame = 1; frame <= 64; ++frame) {
        if (auto dt = gate.Update(step)) {
            advanceFrames.push_back(frame);
            advanced.push_back(*dt);
        }
        if (gate.LateUpdate()) rebuildFrames.push_back(frame);
    }
    // The first advance takes 22 frames and later ones 21 each. Each rebuild falls one frame
    // earlier, so it comes before that cycle's advance.
    EXPECT_EQ(advanceFrames, (std::vector<int>{22, 43, 64}));
    EXPECT_EQ(rebuildFrames, (std::vector<int>{21, 42, 63}));
    ASSERT_EQ(advanced.size(), 3u);
    EXPECT_EQ(advanced[0], 22 * step);
    // Later cycles cover the 21 frames since the last advance; the advancing frame is not counted twice.
    EXPECT_EQ(advanced[1], 21 * step);
    EXPECT_EQ(advanced[2], 21 * step);
}

TEST(SkeletonUpdateGateTest, LeavingPerformanceModeKeepsItsAccumulationForALaterReturn) {
    eng::SkeletonUpdateGate gate;
    gate.isPerformanceMode = true;
    for (int i = 0; i < 21; ++i) EXPECT_FALSE(gate.Update(0.25f));
    gate.isPerformanceMode = false;
    // Normal mode sums separately: 0.5 + 0.5 gives 1.0, without the 5.25 s gathered before the
    // switch. Back in performance mode, the next frame releases 5.25 + 0.25 = 5.5.
    EXPECT_FALSE(gate.Update(0.5f));
    EXPECT_EQ(gate.Update(0.5f), 1.0f);
    gate.isPerformanceMode = true;
    EXPECT_EQ(gate.Update(0.25f), 21 * 0.25f + 0.25f);
}

}  // namespace
