/*
 * Checks the life of a single marker created directly from its template, without a pool: how time
 * and taps fill the bar, when praise drains, and what completion reports. MakeMarker starts a 30 s
 * marker under the holder object, and the tests then tap it, advance time and read the results.
 * Praise is shared state in a singleton, so tests that need an exact value set it before the
 * marker starts.
 */
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/ui/UiTypes.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/startup/GameTypes.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/guests3/MarkerTestFixture.h"

namespace {

using game::BadBehaviourObj;
using game::GuestBadBehaviourMgr;
using Kind = game::GuestBehaviorEnum;

// A marker from the shipped template over a plain object, in quarter-second frames.
class BadBehaviourMarkerTest : public guests3_test::MarkerTest {
protected:
    void SetUp() override {
        MarkerTest::SetUp();
        holder = eng::GameObject::Create("litter");
    }
    BadBehaviourObj* MakeMarker(Kind kind = Kind::Quarrel) {
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Gizmos/BadBehaviourObj.prefab"));
        if (!source) return nullptr;
        eng::GameObject* obj = eng::TemplateInstantiator::Instantiate(*source, nullptr);
        auto* marker = obj ? obj->GetComponent<BadBehaviourObj>() : nullptr;
        // The marker becomes a child of the holder, so destroying the holder takes the marker with
        // it. The callback counts completions reported to the owner.
        if (marker)
            marker->Init({0, 0, 0}, {2, 2, 0}, {0, 0.7f, 0}, 30, &holder->transform(), kind, [this] { ++owner; },
                         nullptr);
        return marker;
    }
    static void SetPraise(float value) {
        // Works by difference: to go from 100 to 90 it takes off 10. It is used here to lower
        // praise to a known value.
        game::PraiseDataHandler::Instance().ReducePraiseByBadBehaviour(Praise() - value);
    }

    eng::GameObject* holder = nullptr;
    int owner = 0;
};

TEST_F(BadBehaviourMarkerTest, FourTapsAtOnceEndItAtEighteenSecondsAfterThreeDrains) {
    SetPraise(90);
    ASSERT_FLOAT_EQ(Praise(), 90);
    BadBehaviourObj* marker = MakeMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(GuestBadBehaviourMgr::Instance().GetFirstBehaviourObj(), marker);
    // Each tap adds 0.1, so four bring the bar to 0.4. The remaining 0.6 of 30 s is 18 s, and
    // three drains of 3 in that time take praise from 90 to 81.
    for (int i = 0; i < 4; ++i) marker->OnClick();
    EXPECT_NEAR(marker->GetProgress(), 0.4f, 1e-5);
    EXPECT_NEAR(SecondsUntilDone(), 18, 0.3);
    EXPECT_FLOAT_EQ(Praise(), 81);
    EXPECT_EQ(finished, (std::vector<Kind>{Kind::Quarrel}));
    EXPECT_EQ(owner, 1);
    // The early taps left the bar at 0.4, below the publicity mark.
    EXPECT_EQ(publicity, 0);
    // Long enough for another drain if the finished marker were still running.
    RunSeconds(10);
    EXPECT_FLOAT_EQ(Praise(), 81);
}

TEST_F(BadBehaviourMarkerTest, ALateTapEarnsAPublicityBubbleExceptForATutorialMarker) {
    for (bool tutorial : {false, true}) {
        // Reset on each pass so that the first marker's bubble is not counted for the tutorial
        // one.
        publicity = 0;
        BadBehaviourObj* marker = MakeMarker();
        ASSERT_TRUE(marker);
        if (tutorial) marker->TrySetEffectSortingOrderForTutorial();
        RunSeconds(21);
        const float before = marker->GetProgress();
        EXPECT_NEAR(before, 0.7f, 0.02f);
        marker->OnClick();
        EXPECT_TRUE(marker->IsPublicityEarned());
        // The tap raises 0.7 to 0.8, which leaves 0.2 of 30 s, or 6 s. Both markers count as
        // having earned publicity; the tutorial one differs only in that no bubble is handed out
        // at completion.
        EXPECT_NEAR(SecondsUntilDone(), 6, 0.3);
        EXPECT_EQ(publicity, tutorial ? 0 : 1) << tutorial;
    }
}

TEST_F(BadBehaviourMarkerTest, PublicityIsJudgedOnTheFillAfterTheTap) {
    struct Row {
        float at;
        bool earned;
    };
    // A tap at 0.65 gives 0.75 and earns; one at 0.55 gives 0.65 and does not. Since a fill of
    // 0.65 is too low in the second row, the first row can only pass if the tap's own 0.1 is
    // counted.
    for (const Row& row : {Row{0.65f, true}, Row{0.55f, false}}) {
        BadBehaviourObj* marker = MakeMarker();
        ASSERT_TRUE(marker);
        // 0.65 * 30 is 19.5 s, a whole number of quarter-second frames; taking off 0.01 keeps the
        // request just below that boundary.
        RunSeconds(row.at * 30 - 0.01f);
        marker->OnClick();
        EXPECT_EQ(marker->IsPublicityEarned(), row.earned) << row.at;
        SecondsUntilDone();
    }
}

TEST_F(BadBehaviourMarkerTest, PraiseDrainsStopAtNothing) {
    SetPraise(5);
    std::vector<float> seen;
    // Added after SetPraise, so the set-up change is not recorded.
    game::EventMgr::Instance().praiseChange.AddListener(
        eng::Delegate<float, float>::Static("praise", [&](float, float) { seen.push_back(Praise()); }));
    MakeMarker();
    RunSeconds(16);
    // 5 less 3 is 2, and the next drain stops at 0 instead of going to -1. The third still raises
    // the event although the value stays at 0.
    EXPECT_EQ(seen, (std::vector<float>{2, 0, 0}));
}

TEST_F(BadBehaviourMarkerTest, AMarkerDestroyedFromOutsideStopsDrainingAndLeavesTheList) {
    SetPraise(90);
    BadBehaviourObj* marker = MakeMarker();
    ASSERT_TRUE(marker);
    RunSeconds(6);
    EXPECT_FLOAT_EQ(Praise(), 87);
    // Destroys the parent, not the marker itself, as happens when the thing being misbehaved over
    // disappears. That is no completion, so neither the manager's event nor the owner's callback
    // may fire.
    eng::Object::Destroy(holder);
    RunSeconds(20);
    EXPECT_FLOAT_EQ(Praise(), 87);
    EXPECT_FALSE(GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(owner, 0);
}

}  // namespace
