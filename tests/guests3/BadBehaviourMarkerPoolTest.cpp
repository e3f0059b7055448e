/*
 * Checks that a misbehaviour marker drawn from a pool of one behaves like a new marker on each
 * use. The fixture builds the pool from the marker template, Take asks the factory for a marker
 * over some object, and simulated time runs it until it completes and returns to the pool. The
 * tests compare pointers to show that the same object comes back, then check that taps, sorting,
 * progress and the completion callback belong to the current use alone. Completed kinds and
 * publicity are counted by the base fixture.
 */
#include <memory>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"
#include "game/guests/badbehaviour/BadBehaviourMarkers.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/badbehaviour/Rubbish.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/startup/GameTypes.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/guests3/MarkerTestFixture.h"

namespace {

using game::BadBehaviourMarkerRef;
using game::BadBehaviourObj;
using game::GuestBadBehaviourMgr;
using Kind = game::GuestBehaviorEnum;

// Markers the scene factory takes from a pool of one warm marker made from the shipped template, in quarter-second
// frames.
class BadBehaviourMarkerPoolTest : public guests3_test::MarkerTest {
protected:
    void SetUp() override {
        // The base SetUp sets the asset root and registers the engine, UI and game types, so it
        // has to run before the template is loaded.
        MarkerTest::SetUp();
        auto origin = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(game::GameSceneObjMgr::kBadBehaviourObjPoolKey));
        eng::GameObject::Create("SceneObjMgr")->AddComponent<game::GameSceneObjMgr>();
        pools = eng::GameObject::Create("Pools")->AddComponent<game::ObjPoolMgr>();
        if (origin) pools->TryCreateObjPoll(game::GameSceneObjMgr::kBadBehaviourObjPoolKey, origin, 1);
    }
    // A marker over `over` as a misbehaving guest's controller takes one; null when none arrived at once.
    BadBehaviourObj* Take(eng::GameObject& over, Kind kind, int& done, bool wanted = true) {
        BadBehaviourObj* arrived = nullptr;
        // The completion callback keeps a reference to the caller's counter, so `done` must
        // outlive the marker's run. The `wanted` predicate stands in for an owner that may have
        // gone by the time the marker arrives.
        game::BadBehaviourMarkers::Make(
            &over.transform(), kBarHeight, kind, nullptr, [&done] { ++done; }, [wanted] { return wanted; },
            [&arrived](BadBehaviourObj* marker) { arrived = marker; });
        return arrived;
    }
    static std::string BarLayer(BadBehaviourObj& marker) {
        return marker.progressBarContainer->GetComponent<eng::Canvas>()->sortingLayerName;
    }
    eng::GameObject* PoolObject() const {
        // Exactly one child is required: null means either that the marker is out or that the pool
        // holds more than one. A match with a known marker therefore also shows that no second one
        // lies beside it.
        return pools->transform().childCount() == 1 ? &pools->transform().GetChild(0)->gameObject() : nullptr;
    }

    static constexpr float kBarHeight = 0.7f;
    game::ObjPoolMgr* pools = nullptr;
};

// The first use is a tutorial marker, tapped late (publicity earned) with a listener on its taps; the second, over
// another object for another kind, must carry nothing of it.
TEST_F(BadBehaviourMarkerPoolTest, AMarkerTakenAgainAfterATappedTutorialUseStartsAsAFreshOne) {
    eng::GameObject* litter = eng::GameObject::Create("litter");
    eng::GameObject* guest = eng::GameObject::Create("guest");
    // A position away from the origin lets the later checks tell a marker that moved to the guest
    // from one left where the first use put it.
    guest->transform().SetPosition({5, -3, 0});
    int firstDone = 0;
    int secondDone = 0;
    int firstTaps = 0;
    BadBehaviourObj* first = Take(*litter, Kind::Quarrel, firstDone);
    ASSERT_NE(first, nullptr) << "a pooled marker arrives at once";
    // Read before the tutorial call raises the sorting, because this value is the baseline for the
    // second use.
    const std::string templateLayer = BarLayer(*first);
    const BadBehaviourMarkerRef firstUse(first);
    first->onClick.AddListener(eng::Delegate<>::Static("first", [&firstTaps] { ++firstTaps; }));
    first->TrySetEffectSortingOrderForTutorial();
    EXPECT_NE(BarLayer(*first), templateLayer);
    // The bar fills in 30 s, so 21 s brings it to 0.7 and the tap below lifts it to 0.8, far
    // enough to earn publicity.
    RunSeconds(21);
    first->OnClick();
    EXPECT_TRUE(first->IsPublicityEarned());
    SecondsUntilDone();
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(firstTaps, 1);
    // The object still exists here, so a plain pointer would look valid. The reference is bound to
    // one use and reads null once that use has ended.
    EXPECT_EQ(firstUse.Get(), nullptr) << "the use is over";
    EXPECT_EQ(PoolObject(), &first->gameObject()) << "back in the pool, not destroyed";
    EXPECT_FALSE(first->gameObject().activeSelf());
    const float praiseBetween = Praise();
    // A running marker makes its first drain within 6 s, so 12 s is long enough to expose one that
    // kept draining while idle.
    RunSeconds(12);
    EXPECT_FLOAT_EQ(Praise(), praiseBetween) << "a marker in the pool drains nothing";

    BadBehaviourObj* second = Take(*guest, Kind::Fall, secondDone);
    ASSERT_EQ(second, first) << "the pool's marker again";
    const BadBehaviourMarkerRef secondUse(second);
    // The old reference must stay null even though the same object is running again; otherwise a
    // holder from the first use could act on the second.
    EXPECT_EQ(firstUse.Get(), nullptr);
    EXPECT_EQ(secondUse.Get(), second);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(second->transform().parent(), &guest->transform());
    // A zero offset under the new parent puts the marker at the guest's own (5, -3, 0); only the
    // bar container is lifted, by kBarHeight.
    EXPECT_EQ(second->transform().localPosition(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(second->transform().position(), eng::Vector3(5, -3, 0));
    EXPECT_EQ(second->progressBarContainer->transform().localPosition(), eng::Vector3(0, kBarHeight, 0));
    EXPECT_EQ(second->behaviorEnum, Kind::Fall);
    EXPECT_FLOAT_EQ(second->GetProgress(), 0);
    EXPECT_FALSE(second->HasClicked());
    EXPECT_FALSE(second->IsPublicityEarned());
    EXPECT_EQ(BarLayer(*second), templateLayer) << "the tutorial's raised sorting stays with the tutorial's use";
    EXPECT_EQ(GuestBadBehaviourMgr::Instance().GetFirstBehaviourObj(), second);

    RunSeconds(6);
    EXPECT_LT(Praise(), praiseBetween) << "the new use drains again";
    second->OnClick();
    EXPECT_EQ(firstTaps, 1) << "the first use's listeners went with it";
    // 6 s of 30 fill 0.2 and the single tap adds 0.1, giving 0.3. Progress carried over from the
    // first use would show up here.
    EXPECT_NEAR(second->GetProgress(), 6.0f / 30 + 0.1f, 0.02f);
    SecondsUntilDone();
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 1) << "each use completes its own owner once";
    EXPECT_EQ(finished, (std::vector<Kind>{Kind::Quarrel, Kind::Fall}));
    EXPECT_EQ(publicity, 0) << "the tutorial's late tap earns nothing, the early tap of the second is too early";
    EXPECT_EQ(secondUse.Get(), nullptr);
}

TEST_F(BadBehaviourMarkerPoolTest, AMarkerNoLongerWantedGoesBackUnstartedAndIsTakenAgain) {
    eng::GameObject* guest = eng::GameObject::Create("guest");
    int done = 0;
    // The predicate answers false, so the marker is handed back to the pool instead of being
    // delivered, and Take returns null.
    EXPECT_EQ(Take(*guest, Kind::Quarrel, done, false), nullptr);
    EXPECT_EQ(done, 0) << "an owner gone is not completed";
    EXPECT_FALSE(GuestBadBehaviourMgr::Instance().HasRunningBadBehaviour());
    eng::GameObject* idle = PoolObject();
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->activeSelf());
    // The marker must not stay parented to the guest that no longer wants it, or it would share
    // that guest's fate.
    EXPECT_EQ(guest->transform().childCount(), 0u);

    BadBehaviourObj* marker = Take(*guest, Kind::Quarrel, done);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(&marker->gameObject(), idle);
    SecondsUntilDone();
    // The same counter served the refused request, so a total of 1 shows that only the second one
    // completed.
    EXPECT_EQ(done, 1);
}

// Litter is taken away when its marker completes; the pooled marker under it must not go with it.
TEST_F(BadBehaviourMarkerPoolTest, LitterGoesWhenItsMarkerCompletesAndTheMarkerGoesBackToThePool) {
    eng::GameObject* litter = eng::GameObject::Create("litter");
    litter->AddComponent<game::Rubbish>()->Init({2, 1, 0}, nullptr, nullptr);
    // Rubbish asks for its marker itself during Init. Nothing else is misbehaving, so the first
    // marker in the manager's list is the litter's.
    BadBehaviourObj* marker = GuestBadBehaviourMgr::Instance().GetFirstBehaviourObj();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().parent(), &litter->transform());
    EXPECT_EQ(marker->transform().position(), eng::Vector3(2, 1, 0));
    // These references turn false when their object is destroyed, which raw pointers could not
    // show.
    const eng::Ref<eng::GameObject> litterLeft(litter);
    const eng::Ref<BadBehaviourObj> markerLeft(marker);
    SecondsUntilDone();
    // One more frame after completion gives the litter's removal time to take effect before it is
    // checked.
    RunSeconds(kFrame);
    EXPECT_FALSE(litterLeft) << "the litter went";
    // An assertion that stops the test, because the lines after it use the marker.
    ASSERT_TRUE(markerLeft) << "the marker was not destroyed with it";
    EXPECT_EQ(PoolObject(), &marker->gameObject());
    eng::GameObject* guest = eng::GameObject::Create("guest");
    int done = 0;
    EXPECT_EQ(Take(*guest, Kind::Quarrel, done), marker);
}

}  // namespace
