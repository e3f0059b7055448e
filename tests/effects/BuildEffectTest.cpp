/*
 * Plays the building effect through the effect service and checks when, and in what order, its
 * steps reach the target, the caller and the main page. The fake target, two page listeners and
 * the completion write into one log of name and time, so a test reads back a single sequence. An
 * instance arrives only when a frame runs, so tests step a frame before looking for it. Zone
 * builds are expected to call back before they release the page, while material and common builds
 * release first.
 */
#include <string>
#include <vector>

#include "EffectScene.h"
#include "engine/anim/ParticleSystem.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

// A zone, material site or office being built: records when each step of the presentation reaches it.
class FakeTarget : public game::IZoneUnlockEffect {
public:
    // Both arguments are kept as references: entries go straight into the fixture's log, and each
    // is stamped with the clock as it stands when the step arrives.
    explicit FakeTarget(std::vector<std::pair<std::string, float>>& log, const float& now) : log_(log), now_(now) {}
    void PlayGuardrailEffect() override { log_.emplace_back("guardrail", now_); }
    void OnZoneUnlockEffectComplete() override { log_.emplace_back("unlockComplete", now_); }
    void OnViewZoneScene() override { log_.emplace_back("viewScene", now_); }

private:
    std::vector<std::pair<std::string, float>>& log_;
    const float& now_;
};

class BuildEffectTest : public EffectScene {
protected:
    void SetUp() override {
        // The base scene goes first because it resets the registry, creates the effect service and
        // sets `now` back to 0.
        EffectScene::SetUp();
        auto& bus = game::EventMgr::Instance();
        // The clock moves on only after a frame has run, so anything logged during a frame carries
        // the time at which that frame began. In the first frame that is 0.
        bus.occupyMainPage.AddListener(eng::Delegate<eng::GameObject*>::Static(
            "occupy", [this](eng::GameObject*) { log.emplace_back("occupy", now); }));
        bus.releaseOccupyMainPage.AddListener(eng::Delegate<eng::GameObject*>::Static(
            "release", [this](eng::GameObject*) { log.emplace_back("release", now); }));
    }
    game::EffectCallback Completion() {
        return game::EffectCallback::Static("complete", [this] { log.emplace_back("complete", now); });
    }
    // Gives the time of the first entry with this name, so a repeated step needs a cleared log.
    // The clock starts at 0 and only grows, so -1 can't be mistaken for a real time.
    float At(const std::string& what) const {
        for (const auto& [name, time] : log)
            if (name == what) return time;
        return -1;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& entry : log) names.push_back(entry.first);
        return names;
    }
    // Null until an instance hangs under the effect service; with several there, the first one
    // found is taken.
    game::ZoneUnlockEffect* Build() const {
        auto found = Named(effects->transform(), EffectKeyEnum::zoneUnlock);
        return found.empty() ? nullptr : found[0]->GetComponent<game::ZoneUnlockEffect>();
    }
    // Index of the building particle set that plays.
    int PlayingSet() const {
        game::ZoneUnlockEffect* build = Build();
        // A missing build skips the loop and gives -1, the same answer as a build with no set
        // playing.
        for (size_t i = 0; build && i < build->unLockProgress.size(); ++i)
            if (build->unLockProgress[i]->isPlaying()) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::pair<std::string, float>> log;
    // Declared after `log`, so the log is constructed before the target that refers to it and
    // outlives it.
    FakeTarget target{log, now};
};

TEST_F(BuildEffectTest, ZoneBuildRunsItsStepsOnTimeAndCallsBackBeforeReleasingThePage) {
    park().zoneTargets[10002] = &target;
    effects->PlayZoneUnlockEffect({1, 2, 0}, 10002, Completion());
    EXPECT_EQ(At("occupy"), -1) << "nothing is taken before the instance arrives";
    Frames(1);
    // The zero point for the later checks: the page is occupied in the frame the instance arrives,
    // not at the call.
    float start = At("occupy");
    ASSERT_NE(Build(), nullptr);
    EXPECT_EQ(Build()->transform().position().x, 1);
    Run(1);
    // The bar takes 3.05 s to fill, so after one second it should stand near 1 / 3.05, about 0.33.
    EXPECT_NEAR(Build()->progressImg->fillAmount, 1 / 3.05f, 0.02f) << "the bar fills linearly";
    // Release is the last step of a zone build, so the log is complete when this stops.
    RunUntil([this] { return At("release") >= 0; });
    EXPECT_NEAR(At("guardrail") - start, 2.65f, kTolerance);
    // This step is expected one frame after 2.95 s, at about 2.97 s.
    EXPECT_NEAR(At("unlockComplete") - start, 2.95f + kStep, kTolerance);
    EXPECT_EQ(At("viewScene"), At("unlockComplete"));
    EXPECT_NEAR(At("complete") - start, 4.55f, kTolerance);
    EXPECT_EQ(Order(), (std::vector<std::string>{"occupy", "guardrail", "unlockComplete", "viewScene", "complete",
                                                 "release"}));
    EXPECT_EQ(Pool(EffectKeyEnum::zoneUnlock).inUse, 0) << "given back before the completion";
}

TEST_F(BuildEffectTest, BarAndHammerGoAtThreePointZeroFive) {
    park().zoneTargets[10001] = &target;
    effects->PlayZoneUnlockEffect({}, 10001, Completion());
    Frames(1);
    game::ZoneUnlockEffect* build = Build();
    // `now` has already moved past the frame in which the build arrived; taking one step off gives
    // that frame's start.
    float start = now - kStep;
    RunUntil([build] { return !build->ProgressBar->activeSelf(); });
    EXPECT_NEAR(now - start, 3.05f, kTolerance);
    EXPECT_FALSE(build->hammerAnim->gameObject().activeSelf());
}

TEST_F(BuildEffectTest, MaterialAndCommonBuildsReleaseThePageBeforeCallingBack) {
    park().materialSites[2] = &target;
    effects->PlayMaterialBuildEffect({}, 2, Completion());
    // Five seconds is 225 frames, enough for the whole presentation.
    Run(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"occupy", "guardrail", "unlockComplete", "viewScene", "release",
                                                 "complete"}));
    // Without this the second order would begin with the six entries of the first build.
    log.clear();
    effects->PlayCommonBuildEffect({}, &target, Completion());
    Run(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"occupy", "guardrail", "unlockComplete", "viewScene", "release",
                                                 "complete"}));
    EXPECT_EQ(Pool(EffectKeyEnum::zoneUnlock).size, 2) << "the second build reused the first one's instance";
}

TEST_F(BuildEffectTest, EachZonePlaysItsParticleSet) {
    const std::pair<int, game::UnLockEffectType> zones[] = {
        {10001, game::UnLockEffectType::Unlock_big1}, {10002, game::UnLockEffectType::Unlock_big1},
        {10003, game::UnLockEffectType::Unlock_big},  {10004, game::UnLockEffectType::Unlock_smal},
        {10005, game::UnLockEffectType::Unlock_big},  {10006, game::UnLockEffectType::Unlock_big1},
        {10007, game::UnLockEffectType::Unlock_big1}};
    // One second in, the set is playing; four more let the build finish before the next zone
    // starts. Otherwise `Build()` could still find the previous instance. The empty completion
    // shows that a caller need not pass one.
    for (auto [zone, set] : zones) {
        park().zoneTargets[zone] = &target;
        effects->PlayZoneUnlockEffect({}, zone, {});
        Run(1);
        EXPECT_EQ(PlayingSet(), static_cast<int>(set)) << "zone " << zone;
        Run(4);
    }
    park().materialSites[1] = &target;
    effects->PlayMaterialBuildEffect({}, 1, {});
    Run(1);
    EXPECT_EQ(PlayingSet(), static_cast<int>(game::UnLockEffectType::Unlock_big)) << "material zone";
}

TEST_F(BuildEffectTest, BuildsWithoutATargetLogOnceReleaseAndCallBackAtOnce) {
    effects->PlayZoneUnlockEffect({}, 10009, Completion());
    effects->PlayZoneUnlockEffect({}, 10003, Completion());
    effects->PlayMaterialBuildEffect({}, 3, Completion());
    Frames(1);
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 3);
    EXPECT_TRUE(logs.Contains("zone 10009"));
    // Each build finishes before the next begins, and the zone and material endings keep their
    // different orders even here.
    EXPECT_EQ(Order(), (std::vector<std::string>{"occupy", "complete", "release", "occupy", "complete", "release",
                                                 "occupy", "release", "complete"}));
    EXPECT_EQ(Pool(EffectKeyEnum::zoneUnlock).inUse, 0);
}

}  // namespace
}  // namespace effecttest
