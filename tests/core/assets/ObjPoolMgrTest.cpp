/*
 * Drives an ObjPoolMgr component in a headless engine and checks which object GetObj hands out and
 * where objects go when they are given back. Each test first creates a pool under a key, then
 * takes objects into a parent and returns them with Free or the static Release. The fixture's
 * maker counts what it builds in made, which is how a test tells a reused object from a new one.
 * Waiting objects are inactive children of the manager, so its child count shows how many are in
 * stock.
 */
#include <gtest/gtest.h>

#include "core/util/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/assets/ObjPoolMgr.h"

namespace {

using eng::GameObject;
using eng::Vector3;
using game::ObjPoolMgr;

class ObjPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests provoke warnings on purpose; LogCapture still receives lines while output is
        // off.
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        pools = GameObject::Create("ObjPoolMgr")->AddComponent<ObjPoolMgr>();
        parent = &GameObject::Create("Effects")->transform();
        // Placed off the origin so that keeping a world position and keeping a local one give
        // different results.
        parent->SetPosition({10, 0, 0});
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    // A template that names its objects after itself and counts them.
    game::ObjPool::Maker Template(const std::string& name) {
        // The lambda holds the fixture by pointer and the name by value, so the maker may run only
        // while the fixture lives.
        return [this, name](eng::Transform* under) {
            ++made;
            return GameObject::Create(name, under);
        };
    }

    ObjPoolMgr* pools = nullptr;
    eng::Transform* parent = nullptr;
    int made = 0;
};

TEST_F(ObjPoolTest, PoolMakesTwoAheadAndGrowsByOnePerGet) {
    EXPECT_EQ(ObjPoolMgr::Instance(), pools);
    EXPECT_EQ(pools->GetObj("Coin", parent), nullptr) << "no pool yet";
    pools->TryCreateObjPoll("Coin", Template("coin"), 2);
    // Had this call built anything, made would be 4 and some objects below would be named "other".
    pools->TryCreateObjPoll("Coin", Template("other"), 2);
    EXPECT_EQ(made, 2) << "the second create is ignored";
    ASSERT_EQ(pools->transform().childCount(), 2u);
    EXPECT_FALSE(pools->transform().GetChild(0)->gameObject().activeSelf());

    GameObject* a = pools->GetObj("Coin", parent);
    GameObject* b = pools->GetObj("Coin", parent);
    // The two made ahead are used up, so this call runs the maker once more and made goes from 2
    // to 3.
    GameObject* c = pools->GetObj("Coin", parent);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pools->transform().childCount(), 0u);
    for (GameObject* obj : {a, b, c}) {
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->name(), "coin");
        EXPECT_EQ(obj->transform().parent(), parent);
        EXPECT_TRUE(obj->activeSelf());
    }
}

TEST_F(ObjPoolTest, LastFreedComesBackFirstAtScaleOneKeepingItsWorldPosition) {
    pools->TryCreateObjPoll("Coin", Template("coin"), 2);
    GameObject* a = pools->GetObj("Coin", parent);
    GameObject* b = pools->GetObj("Coin", parent);
    a->transform().SetPosition({1, 2, 0});
    b->transform().SetPosition({3, 4, 0});
    // An odd scale shows that the next GetObj resets it to one.
    b->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    EXPECT_TRUE(pools->Free(a));
    // b is freed after a, so it is the first to come back.
    EXPECT_TRUE(pools->Free(b));
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &pools->transform());

    auto* other = &GameObject::Create("Birds")->transform();
    GameObject* again = pools->GetObj("Coin", other);
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), other);
    EXPECT_EQ(again->transform().localScale(), Vector3::one());
    // Under parent at x = 10 the local x was -7; only a move that keeps the world position gives 3
    // here.
    EXPECT_EQ(again->transform().position(), Vector3(3, 4, 0));
    EXPECT_EQ(pools->GetObj("Coin", other), a);
}

TEST_F(ObjPoolTest, SecondFreeIsRefusedWithAWarningAndForeignObjectsAreIgnored) {
    pools->TryCreateObjPoll("Coin", Template("coin"), 2);
    GameObject* a = pools->GetObj("Coin", parent);
    GameObject* stranger = GameObject::Create("stranger", parent);
    testutil::LogCapture log;
    EXPECT_TRUE(pools->Free(a));
    // The object is already back, so this call returns false, logs one warning and leaves the
    // object inactive.
    EXPECT_FALSE(pools->Free(a));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "obj not in list!");
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Warning);
    EXPECT_FALSE(a->activeSelf());

    EXPECT_FALSE(pools->Free(stranger));
    EXPECT_FALSE(pools->Free(nullptr));
    EXPECT_EQ(log.lines.size(), 1u) << "no log for objects no pool handed out";
    EXPECT_EQ(stranger->transform().parent(), parent);
}

// A pool's objects made ahead are its own before they are first handed out: one released early stays in it.
TEST_F(ObjPoolTest, AnObjectMadeAheadAndReleasedBeforeItWasHandedOutStaysInItsPool) {
    pools->TryCreateObjPoll("Coin", Template("coin"), 1);
    ASSERT_EQ(pools->transform().childCount(), 1u);
    GameObject* ahead = &pools->transform().GetChild(0)->gameObject();
    testutil::LogCapture log;
    ObjPoolMgr::Release(ahead);
    // A frame lets a pending destroy take effect, so the check below really shows that the object
    // survived.
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "obj not in list!");
    EXPECT_EQ(pools->GetObj("Coin", parent), ahead) << "kept, not destroyed";
    EXPECT_EQ(made, 1);
    ObjPoolMgr::Release(ahead);
    EXPECT_FALSE(ahead->activeSelf());
    EXPECT_EQ(ahead->transform().parent(), &pools->transform());
    EXPECT_EQ(log.lines.size(), 1u) << "a handed-out object goes back without a word";
}

// Objects destroyed by their users instead of being returned must never be handed out again.
TEST_F(ObjPoolTest, ObjectsDestroyedElsewhereLeaveThePool) {
    pools->TryCreateObjPoll("Coin", Template("coin"), 2);
    GameObject* used = pools->GetObj("Coin", parent);
    GameObject* freed = pools->GetObj("Coin", parent);
    GameObject* kept = pools->GetObj("Coin", parent);
    ASSERT_TRUE(pools->Free(kept));
    // freed goes back last and is next in line, so GetObj has to pass over it once it is destroyed
    // and reach kept.
    ASSERT_TRUE(pools->Free(freed));
    eng::Object::Destroy(freed);
    eng::Object::Destroy(used);
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);

    testutil::LogCapture log;
    EXPECT_EQ(pools->GetObj("Coin", parent), kept);
    GameObject* fresh = pools->GetObj("Coin", parent);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
    // Two made ahead, one for the third GetObj and one for fresh, since kept is out and the other
    // two are gone.
    EXPECT_EQ(made, 4);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
