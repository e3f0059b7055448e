#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/guests/ski/SkiAniData.h"
#include "game/guests/ski/SkiHighPathMgr.h"
#include "game/guests/ski/SkiLowPathMgr.h"
#include "tests/core/util/LogCapture.h"

namespace {

using game::SkiAniData;
using game::SkiAniEnum;
using game::SkiType;

TEST(SkiAniDataTest, StartTableTypesAndJumpFlags) {
    struct Row {
        SkiAniEnum run;
        const char* name;
        float x, y;
        SkiType type;
        bool jump;
    };
    const Row rows[] = {
        {SkiAniEnum::ski_Low7, "ski_Low7", 19.52f, -2.49f, SkiType::Low, false},
        {SkiAniEnum::ski_Low10, "ski_Low10", 14.66f, -0.35f, SkiType::Low, false},
        {SkiAniEnum::ski_LowJump2, "ski_LowJump2", 17.24f, -0.81f, SkiType::Low, true},
        {SkiAniEnum::ski_high2, "ski_high2", 11.44f, 19.13f, SkiType::High, false},
        {SkiAniEnum::ski_ring3, "ski_ring3", 1.41f, 15.26f, SkiType::Ring, false},
        {SkiAniEnum::Null, "Null", 0, 0, SkiType::High, false},
        {static_cast<SkiAniEnum>(42), "Null", 0, 0, SkiType::High, false},
    };
    for (const Row& row : rows) {
        const SkiAniData data(row.run, true);
        EXPECT_EQ(data.aniName, row.name);
        EXPECT_FLOAT_EQ(data.startSkiPos.x, row.x) << row.name;
        EXPECT_FLOAT_EQ(data.startSkiPos.y, row.y) << row.name;
        EXPECT_FLOAT_EQ(data.startSkiPos.z, 0) << row.name;
        EXPECT_EQ(data.skiType, row.type) << row.name;
        EXPECT_EQ(data.isSkiLowJumpAni, row.jump) << row.name;
        EXPECT_TRUE(data.isSkiFallDown);
        EXPECT_EQ(data.skiAniEnum, row.run);
    }
}

class SkiRunChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Registry::ResetAll();
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 11;
        eng::Engine::Init(options);
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }
    static bool IsJump(SkiAniEnum run) { return static_cast<int>(run) >= 18; }
    testutil::LogCapture logs;
};

TEST_F(SkiRunChoiceTest, LeastUsedRunsAreTheOnlyCandidates) {
    game::SkiLowPathMgr mgr;
    // Every run handed out once: all at 1. Then the three jump runs are given back: jumps at 0, Low runs at 1.
    for (int i = 0; i < 13; ++i) mgr.GetSkiAni(false);
    for (int v = 1; v <= 20; ++v) {
        const auto run = static_cast<SkiAniEnum>(v);
        if (v <= 10 || v >= 18) {
            EXPECT_EQ(mgr.UseCount(run), 1) << v;
        }
    }
    for (int v = 18; v <= 20; ++v) mgr.UnlockSkiAni(static_cast<SkiAniEnum>(v));
    // A faller never gets a jump run, even though the jumps are the least used: one of the ten.
    const SkiAniData faller = mgr.GetSkiAni(true);
    EXPECT_FALSE(IsJump(faller.skiAniEnum));
    EXPECT_EQ(faller.skiType, SkiType::Low);
    EXPECT_EQ(mgr.UseCount(faller.skiAniEnum), 2);
    // Non-fallers now get the three jumps, each once, before any Low run comes back.
    std::set<SkiAniEnum> jumps;
    for (int i = 0; i < 3; ++i) jumps.insert(mgr.GetSkiAni(false).skiAniEnum);
    EXPECT_EQ(jumps,
              (std::set<SkiAniEnum>{SkiAniEnum::ski_LowJump1, SkiAniEnum::ski_LowJump2, SkiAniEnum::ski_LowJump3}));
    // All at 1 except the faller's run at 2: it is never chosen until the rest reach 2 ...
    for (int i = 0; i < 12; ++i) EXPECT_NE(mgr.GetSkiAni(false).skiAniEnum, faller.skiAniEnum);
    // ... and once released it is a candidate again, the only one at the lowest count.
    mgr.UnlockSkiAni(faller.skiAniEnum);
    EXPECT_EQ(mgr.GetSkiAni(false).skiAniEnum, faller.skiAniEnum);
    EXPECT_TRUE(logs.Contains("是否存在负面事件:True   播放动画:" + faller.aniName));
}

TEST_F(SkiRunChoiceTest, EvenCountsSpreadOverAllRuns) {
    std::map<SkiAniEnum, int> seen;
    std::map<SkiAniEnum, int> seenFaller;
    for (int round = 0; round < 400; ++round) {
        game::SkiLowPathMgr mgr;
        ++seen[mgr.GetSkiAni(false).skiAniEnum];
        ++seenFaller[mgr.GetSkiAni(true).skiAniEnum];
    }
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(seenFaller.size(), 10u);
    for (const auto& [run, n] : seenFaller) EXPECT_FALSE(IsJump(run));
    std::set<SkiAniEnum> high;
    for (int i = 0; i < 200; ++i) {
        const SkiAniData run = game::SkiHighPathMgr::GetSkiAni();
        EXPECT_EQ(run.skiType, SkiType::High);
        EXPECT_FALSE(run.isSkiFallDown);
        high.insert(run.skiAniEnum);
    }
    EXPECT_EQ(high.size(), 4u);
}

}  // namespace
