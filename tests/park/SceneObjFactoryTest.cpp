/*
 * Loads shipped templates through GameSceneObjMgr and checks where the made objects land, what the
 * callbacks deliver and how pooled gizmos return. Zone covers, sites, buses and tips bubbles are
 * answered through a callback, so the tests run frames between the request and the check; click
 * areas are returned by the call itself. The pool tests create their ObjPoolMgr before asking the
 * factory and compare pointers to show reuse. The last test checks start positions that depend on
 * the camera.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/data/EngineTypes.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/startup/GameTypes.h"
#include "tests/park/ParkCameraFixture.h"

namespace {

// The factory at the origin under the park scene's root, loading from the shipped assets.
class SceneObjFactoryTest : public parktest::ParkCameraFixture {
protected:
    void SetUp() override {
        // The asset root and the type registrations are in place before the first template is
        // loaded.
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        Start();
        eng::GameObject::Create("Assets")->AddComponent<game::GameAssetsMgr>();
        factory = eng::GameObject::Create("SceneObjMgr", &root->transform())->AddComponent<game::GameSceneObjMgr>();
    }
    game::GameSceneObjMgr::ObjDone Keep() {
        // A null answer would be stored too, so the size of made counts answers and not just
        // objects. The lambda holds this and must not run after the fixture is gone.
        return [this](eng::GameObject* go) { made.push_back(go); };
    }
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) Frame();
    }
    game::GameSceneObjMgr* factory = nullptr;
    std::vector<eng::GameObject*> made;
};

TEST_F(SceneObjFactoryTest, ALockedZonesCoverLandsUnderTheFactoryAtItsOwnWorldPosition) {
    factory->LoadNotUnlockZone(10001, Keep());
    // For this id the callback is not run at all, not even with null, or made would hold two
    // entries below.
    factory->LoadNotUnlockZone(20000, Keep());
    EXPECT_TRUE(made.empty());
    Frames();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->name(), "NotUnlockSkiLowZone");
    EXPECT_EQ(made[0]->transform().parent(), &factory->transform());
    EXPECT_NEAR(made[0]->transform().position().x, 14.4f, 1e-4);
    EXPECT_NEAR(made[0]->transform().position().y, -7.7f, 1e-4);
}

TEST_F(SceneObjFactoryTest, AMissingTemplateIsNamedOnceAndTheSchoolBusAnswersWithItsObject) {
    factory->LoadGatherMaterialPrefab("NoSuchSite", Keep());
    factory->LoadGatherMaterialPrefab("NoSuchSite", Keep());
    bool busAnswered = false;
    eng::GameObject* bus = reinterpret_cast<eng::GameObject*>(1);
    factory->CreateOneSchoolBus([&](eng::GameObject* go) {
        busAnswered = true;
        bus = go;
    });
    Frames();
    EXPECT_TRUE(made.empty());
    // The failed name is kept once although it was asked for twice, and neither request runs its
    // callback.
    EXPECT_EQ(factory->gatherMaterialState, (std::vector<std::string>{"NoSuchSite"}));
    int named = 0;
    // Both texts must be in one line, so a message about the same path that does not name the
    // factory is not counted. Each match adds 1.
    for (const auto& line : logs.lines) named += line.text.find("GatherMaterialFloor/NoSuchSite.prefab") != std::string::npos &&
                                                 line.text.find("GameSceneObjMgr") != std::string::npos;
    EXPECT_EQ(named, 1);
    EXPECT_TRUE(busAnswered);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->name(), "SchoolBus");
}

TEST_F(SceneObjFactoryTest, TheClickAreaTemplateGivesAListenerWithItsCollider) {
    // This test creates no pool, so the listener has to come from this template. The cast gives
    // null if the asset is of another type.
    factory->clickAreaTemplate = std::dynamic_pointer_cast<eng::Template>(
        eng::Assets::LoadNow("Gizmos/SceneObjClickHandler.prefab"));
    ASSERT_TRUE(factory->clickAreaTemplate);
    game::SceneObjClickListener* listener = factory->GenOneSceneObjClickListener();
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(listener->body);
    // The last argument becomes the height of the collider, which is what the next check reads.
    listener->SetClickArea(0, 0.7f, 1.2f, 3);
    EXPECT_FLOAT_EQ(listener->body->size.y, 3);
    int clicks = 0;
    listener->AddListener([&] { ++clicks; });
    listener->OnClick();
    EXPECT_EQ(clicks, 1);
}

// Pooled gizmos: one freed goes back to the pool that handed it out and comes back bare, under the factory; one
// no pool handed out is destroyed.
TEST_F(SceneObjFactoryTest, AFreedClickAreaComesBackFromItsPoolWithoutItsActionOrItsGuest) {
    auto origin = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(game::SceneObjClickListener::kPoolKey));
    ASSERT_TRUE(origin);
    // The pool is registered under the listener's own key and clickAreaTemplate stays unset, so
    // both listeners below come from the pool.
    eng::GameObject::Create("Pools")->AddComponent<game::ObjPoolMgr>()->TryCreateObjPoll(
        game::SceneObjClickListener::kPoolKey, origin, 1);
    eng::GameObject* guest = eng::GameObject::Create("guest", &root->transform());
    game::SceneObjClickListener* first = factory->GenOneSceneObjClickListener();
    ASSERT_NE(first, nullptr);
    first->SetParentAndSetOriginPosToZero(guest->transform(), {0, 0.3f, 0});
    int firstClicks = 0;
    first->AddListener([&] { ++firstClicks; });
    // Besides switching the object off, this takes it out from under the guest, so the pooled
    // object no longer shares the guest's lifetime.
    first->Free();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(guest->transform().childCount(), 0u);

    game::SceneObjClickListener* second = factory->GenOneSceneObjClickListener();
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(second->transform().parent(), &factory->transform());
    // This is the same object as before, so an action left over from its first use would raise
    // firstClicks here.
    second->OnClick();
    EXPECT_EQ(firstClicks, 0);
}

TEST_F(SceneObjFactoryTest, ARemovedTipsBubbleGoesBackToItsPoolAndOneMadeFromTheTemplateIsDestroyed) {
    auto origin = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(game::GuestBubbleTipsForUnlock::kPoolKey));
    ASSERT_TRUE(origin);
    auto* pools = eng::GameObject::Create("Pools")->AddComponent<game::ObjPoolMgr>();
    pools->TryCreateObjPoll(game::GuestBubbleTipsForUnlock::kPoolKey, origin, 1);
    // The pool's object is taken out first, so the bubble asked of the factory next is a separate
    // one made from the template.
    eng::GameObject* pooled = pools->GetObj(game::GuestBubbleTipsForUnlock::kPoolKey, &factory->transform());
    ASSERT_NE(pooled, nullptr);
    factory->GenOneGuestBubbleTipsForUnlock(Keep());
    Frames();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    // The Ref turns false once its object is destroyed, while the raw pointer in made would dangle
    // and could not be tested.
    const eng::Ref<eng::GameObject> copy(made[0]);
    // Both bubbles get the same Remove call; where each one came from decides whether it is put
    // back or destroyed.
    for (eng::GameObject* bubble : {pooled, made[0]}) {
        auto* tips = bubble->GetComponent<game::GuestBubbleTipsForUnlock>();
        ASSERT_NE(tips, nullptr);
        tips->Remove();
    }
    // The frame gives a destruction that is not immediate the time to happen before the Ref is
    // read.
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pools->GetObj(game::GuestBubbleTipsForUnlock::kPoolKey, &factory->transform()), pooled);
}

}  // namespace

namespace {

TEST_F(SceneObjFactoryTest, TheTutorialAirplaneStartsNoFurtherLeftOrLowerThanTheBackgroundAllows) {
    camera->SetOrzSize(15);
    // The position lies far outside the park and is not taken as it is: the free start comes out
    // at x = -11.25, nowhere near -100.
    camera->SetPos({-100, -100, 0});
    Frame();
    const eng::Vector3 free = game::GameSceneObjMgr::AirplaneStart(false);
    EXPECT_NEAR(free.x, -11.25f, 1e-3);
    const eng::Vector3 tutorial = game::GameSceneObjMgr::AirplaneStart(true);
    EXPECT_NEAR(tutorial.x, 7.5f - 18.75f, 1e-3);
    // Size 15 at aspect 0.5 gives a half width of 7.5, hence 7.5 - 18.75 = -11.25 for x. For y, 15
    // - 33.35 = -18.35 is lower than -17.35, so -17.35 is the limit that holds.
    EXPECT_NEAR(tutorial.y, std::max(-17.35f, 15 - 33.35f), 1e-3);
}

}  // namespace
