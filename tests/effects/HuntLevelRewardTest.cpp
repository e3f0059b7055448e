/*
 * Plays the treasure hunt's level reward effect in a simulated scene and checks what it shows,
 * when it completes and what it leaves behind. Three tests start it through the effect manager or
 * build it straight from its template, and the last one goes through the hunt's own services.
 * Completion callbacks stamp the scene's clock into vectors, so durations are read as differences
 * from a start time. The effect is looked up by name under the window layer, so an empty lookup
 * also serves as the proof that it has been destroyed.
 */
#include "EffectScene.h"
#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/TreasureHuntPassLevelViewCurAwardEffect.h"
#include "game/startup/GameTreasureHuntServices.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;
using game::TreasureHuntClearanceRewardTypeEnum;
using game::ViewAwardType;

// The level reward of the hunt over the window layer, towards a vessel on the main-page canvas.
class HuntLevelRewardTest : public EffectScene {
protected:
    // The config text is pointed at the project's source assets and loaded before a reward is
    // played. The vessel stands at (1.5, 4), and the landing point checked in the preview test
    // follows from these numbers.
    void SetUp() override {
        EffectScene::SetUp();
        game::ConfigTextSource::SetFolder(SNOWFIELD_SOURCE_ASSETS "/Config");
        game::MainConfigMgr::Init();
        vessel = eng::GameObject::Create("Vessel", &pageObj->transform());
        vessel->transform().SetPosition({1.5f, 4, 0});
    }
    // Builds a reward of one item for level 1. Coins are passed with item id 0, so their name has
    // to come from the type rather than the id.
    static game::TreasureHuntClearanceRewardDto Award(TreasureHuntClearanceRewardTypeEnum type, int itemId) {
        game::TreasureHuntClearanceRewardDto award;
        award.levelId = 1;
        award.rewardType = type;
        award.itemId = itemId;
        award.itemNum = 1;
        return award;
    }
    // Returns the first match under the window layer, or null when there is none. With two effects
    // alive it would not tell them apart, so a test lets one end before it starts the next.
    game::TreasureHuntPassLevelViewCurAwardEffect* Effect() const {
        auto found = Named(windowObj->transform(), EffectKeyEnum::treasureHuntPassLevelViewCurAwardEffect);
        return found.empty() ? nullptr : found[0]->GetComponent<game::TreasureHuntPassLevelViewCurAwardEffect>();
    }
    eng::GameObject* vessel = nullptr;
};

TEST_F(HuntLevelRewardTest, ThePreviewShowsTheRewardWithItsNameAndEndsAtOnePointEight) {
    struct Case {
        TreasureHuntClearanceRewardTypeEnum type;
        int itemId;
        const char* nameKey;
    };
    // The coin case has item id 0 but expects the name of item 50000, while the other two expect
    // the name of the id they pass in.
    const Case cases[] = {{TreasureHuntClearanceRewardTypeEnum::Coin, 0, "item_name_50000"},
                          {TreasureHuntClearanceRewardTypeEnum::FunctionCard, 52001, "item_name_52001"},
                          {TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture, 53101, "item_name_53101"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameKey);
        std::vector<float> done;
        // Taken before the request, so the measured time also includes the frames the effect needs
        // to arrive.
        float start = now;
        effects->PlayTreasureHuntPassLevelViewCurAwardEffect(Award(c.type, c.itemId), &vessel->transform(),
                                                             ViewAwardType::PerViewAward, Stamp(done));
        Frames(2);
        auto* effect = Effect();
        ASSERT_NE(effect, nullptr) << "under the window layer";
        // A preview shows the start object and keeps the end object hidden; the gain test expects
        // the reverse.
        EXPECT_TRUE(effect->levelStartObj->gameObject().activeSelf());
        EXPECT_FALSE(effect->levelEndObj->gameObject().activeSelf());
        EXPECT_EQ(effect->awardNameTxt->LocalizationKey(), c.nameKey);
        Run(0.5f);
        EXPECT_NE(effect->awardIcon->sprite, nullptr) << "the reward's picture arrived";
        // About 1.4 s have now passed, which is late enough for the reward to have settled and
        // early enough for the effect to still exist. The vessel is at y 4, so the expected 4.245
        // is 0.245 above it.
        Run(0.9f);
        eng::Vector3 at = effect->levelStartObj->position();
        EXPECT_NEAR(at.x, 1.5f, 0.01f) << "the reward settles just above its target";
        EXPECT_NEAR(at.y, 4.245f, 0.01f);
        RunUntil([&] { return !done.empty(); }, 2);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_NEAR(done[0] - start, game::TreasureHuntPassLevelViewCurAwardEffect::kPreviewTime, kTolerance);
        // Completion comes first and the object may leave the layer a little later, so two frames
        // pass before the lookup. The next case depends on this, as a leftover effect would be
        // found in place of its own.
        Frames(2);
        EXPECT_EQ(Effect(), nullptr) << "destroyed";
    }
}

// Follows a gain through its two stages, the clip and then the flight to the vessel, and on to the
// vessel's own reaction after completion.
TEST_F(HuntLevelRewardTest, TheGainPlaysItsClipThenFliesIntoTheVesselWhichBreathes) {
    std::vector<float> done;
    float start = now;
    effects->PlayTreasureHuntPassLevelViewCurAwardEffect(
        Award(TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture, 53101), &vessel->transform(),
        ViewAwardType::ViewGainLevelAward, Stamp(done));
    Frames(2);
    auto* effect = Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->levelEndObj->gameObject().activeSelf());
    EXPECT_FALSE(effect->levelStartObj->gameObject().activeSelf());
    EXPECT_TRUE(effect->guangEffect->isPlaying());
    Run(0.5f);
    EXPECT_NE(effect->perViewAwardIcon->sprite, nullptr);
    EXPECT_GT(effect->perAwardAni->transform().localScale().x, 50) << "the clip has scaled the reward up";
    // Together with the earlier 0.5 s and two frames this is a little over 1.75 s: past the clip's
    // 1.667 s, but short of the end at about 2.247 s. Both the faded mask and the missing
    // completion can therefore be checked at this moment.
    Run(1.25f);
    EXPECT_NEAR(effect->mask->color.a, 0, 0.05f) << "the base board is gone by the end of the clip";
    EXPECT_TRUE(done.empty()) << "still flying";
    RunUntil([&] { return !done.empty(); }, 2);
    ASSERT_EQ(done.size(), 1u);
    // The clip's length plus 0.58 s of flight, about 2.247 s in total.
    EXPECT_NEAR(done[0] - start, 1.6666666f + 0.58f, kTolerance);
    // The vessel's scale pulse begins around completion, so it is caught two frames later above
    // 1.01 and must be back at 1 after another 0.3 s.
    Frames(2);
    EXPECT_GT(vessel->transform().localScale().x, 1.01f) << "the vessel breathes";
    Run(0.3f);
    EXPECT_NEAR(vessel->transform().localScale().x, 1, 1e-3f);
    EXPECT_EQ(Effect(), nullptr);
}

TEST_F(HuntLevelRewardTest, AGainWithoutItsClipLogsOnceAndEndsAtOnce) {
    // The effect is built directly from its template, without the manager, because the clip
    // reference has to be removed between instantiation and Init.
    auto source = std::dynamic_pointer_cast<eng::Template>(
        eng::Assets::LoadNow(std::string("Effect/") + EffectKeyEnum::treasureHuntPassLevelViewCurAwardEffect + ".prefab"));
    ASSERT_NE(source, nullptr);
    eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, &windowObj->transform());
    auto* effect = obj->GetComponent<game::TreasureHuntPassLevelViewCurAwardEffect>();
    effect->perAwardAni = {};
    // Drops what loading and instantiation may have logged, so that the single error counted below
    // belongs to Init.
    logs.lines.clear();
    int done = 0;
    effect->Init(Award(TreasureHuntClearanceRewardTypeEnum::Coin, 0), &vessel->transform(),
                 ViewAwardType::ViewGainLevelAward, Count(done));
    // No frame runs between Init and this check, so the completion has to be called inside Init
    // itself. A caller waiting for it is then not left hanging when the clip is missing.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains("reward"));
}

// The services object is created without being given an effect manager, so these calls only show
// something if it reaches the running one by itself. The three flights run one after another, each
// with its own vector.
TEST_F(HuntLevelRewardTest, TheHuntsFlightsArePlayedByTheEffectService) {
    game::GameTreasureHuntServices services;
    std::vector<float> each, first, complete;
    // The lambda keeps a reference to the vector it is given, so the vectors must outlive the
    // flights that write to them.
    auto stamp = [this](std::vector<float>& times) { return [this, &times] { times.push_back(now); }; };
    services.PlayFlyGainEffect(nullptr, {0, 0, 0}, {0, 2, 0}, 10, stamp(each), stamp(first), stamp(complete));
    Frames(1);
    EXPECT_EQ(Named(windowObj->transform(), EffectKeyEnum::flyHuntGameGainEffect).size(), 1u);
    Run(3);
    EXPECT_EQ(each.size(), 10u);
    ASSERT_EQ(first.size(), 1u);
    // Both stamps read the same clock, so exact equality means that the first-landing callback ran
    // in the same frame as the first piece's own.
    EXPECT_EQ(first[0], each[0]);
    EXPECT_EQ(complete.size(), 1u);

    std::vector<float> added;
    services.PlayAddMovesEffect(nullptr, {0, 0, 0}, {1, 3, 0}, stamp(added));
    Frames(1);
    EXPECT_FALSE(Named(pageObj->transform(), EffectKeyEnum::flyObjEffect).empty()) << "flies on the main page";
    Run(2);
    EXPECT_EQ(added.size(), 1u);

    std::vector<float> shown;
    services.PlayPassLevelAwardEffect(Award(TreasureHuntClearanceRewardTypeEnum::Coin, 0), ViewAwardType::PerViewAward,
                                      &vessel->transform(), stamp(shown));
    Frames(2);
    EXPECT_NE(Effect(), nullptr);
    Run(2);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace effecttest
