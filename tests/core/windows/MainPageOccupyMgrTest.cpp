/*
 * Drives the queue of actions that compete for the main page. Objects occupy and release the page
 * through events, actions are queued by kind, and a delayed pass walks the queue when the page is
 * free. The tests run the clock to just before and just after each delay and compare the ordered
 * notes. The scene initialises the manager, so its event handlers are in place before a test body
 * starts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "tests/core/windows/ClockedScene.h"

using game::EventMgr;
using game::MainPageOccupyActionType;
using game::MainPageOccupyMgr;
using Notes = std::vector<std::string>;

namespace {

class MainPageOccupyTest : public ::testing::Test {
protected:
    // Fetched anew on each call, so no reference to the singleton is kept in the fixture.
    MainPageOccupyMgr& mgr() { return MainPageOccupyMgr::Instance(); }
    // Occupation goes through the event bus, as it does for a window, so the manager's
    // subscription is tested along with its bookkeeping.
    void Occupy(eng::GameObject* go) { EventMgr::Instance().occupyMainPage.Invoke(go); }
    void Release(eng::GameObject* go) { EventMgr::Instance().releaseOccupyMainPage.Invoke(go); }
    // An action that occupies the page with `go` when it runs.
    std::function<void()> NoteAndOccupy(const std::string& what, eng::GameObject* go) {
        // The object is captured as a bare pointer and has to be alive when the action runs, which
        // may be many frames after it was queued.
        return [this, what, go] {
            scene.Note(what);
            Occupy(go);
        };
    }

    testutil::ClockedScene scene;
};

TEST_F(MainPageOccupyTest, RunsByKindInQueueOrderWithinAKind) {
    // The kinds are added out of order on purpose: the expected list can only come from sorting by
    // kind, while the two tutorials show that equal kinds keep their order of arrival.
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial 1"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::NoOccupy, scene.Noting("no occupy"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial 2"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::CommonWindow, scene.Noting("window"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::ZoneUnlockEffect, scene.Noting("zone"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::UnlockRightBottomBtnEffect, scene.Noting("button"), false);
    scene.Run(0.05f);
    EXPECT_TRUE(scene.notes.empty()) << "a pass waits 0.1 s of scaled time";
    // Three frames have run by now, 0.15 s in all, which is past the wait of 0.1 s.
    scene.Run(0.1f);
    EXPECT_EQ(scene.notes, (Notes{"zone", "button", "window", "tutorial 1", "tutorial 2", "no occupy"}));
    EXPECT_TRUE(mgr().Queue().empty());
}

TEST_F(MainPageOccupyTest, AnActionThatOccupiesHoldsTheRestUntilReleasePlusHalfASecond) {
    eng::GameObject* effect = eng::GameObject::Create("ZoneEffect");
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial"), false);
    // Added second but run first, because its kind comes earlier. It occupies the page while the
    // walk is under way, so the walk has to check the page again before taking the next action.
    mgr().AddActionToQueue(MainPageOccupyActionType::ZoneUnlockEffect, NoteAndOccupy("zone", effect), false);
    scene.Run(1);
    EXPECT_EQ(scene.notes, (Notes{"zone"}));
    EXPECT_TRUE(mgr().IsMainPageOccupy());

    Release(effect);
    // The two runs after the release straddle the half second: 0.45 s is too early, 0.55 s is
    // enough.
    scene.Run(0.45f);
    EXPECT_EQ(scene.notes, (Notes{"zone"}));
    scene.Run(0.1f);
    EXPECT_EQ(scene.notes, (Notes{"zone", "tutorial"}));
}

TEST_F(MainPageOccupyTest, OneObjectRegisteredTwiceNeedsTwoReleases) {
    eng::GameObject* go = eng::GameObject::Create("Loader");
    // A key is the instance id followed directly by the name, so two objects with the same name
    // remain distinct.
    const std::string key = std::to_string(go->instanceId()) + "Loader";
    Occupy(go);
    Occupy(go);
    // The log lists one key per registration, each ended by a bar; the same key twice shows that
    // registrations are counted and not merged.
    EXPECT_TRUE(scene.logs.Contains("RegisterOccupy length -> 2, " + key + "|" + key + "|"));
    mgr().AddActionToQueue(MainPageOccupyActionType::NoOccupy, scene.Noting("ran"), false);

    // One release takes away one registration, so the page stays occupied and a full second passes
    // without the queued action running.
    Release(go);
    EXPECT_TRUE(scene.logs.Contains("ReleaseOccupy length -> 1, " + key + "|"));
    EXPECT_TRUE(mgr().IsMainPageOccupy());
    scene.Run(1);
    EXPECT_TRUE(scene.notes.empty());

    Release(go);
    EXPECT_TRUE(scene.logs.Contains("ReleaseOccupy length -> 0, "));
    EXPECT_FALSE(mgr().IsMainPageOccupy());
    scene.Run(0.55f);
    EXPECT_EQ(scene.notes, (Notes{"ran"}));

    // Releasing what is not registered changes nothing but still schedules a pass.
    Release(go);
    EXPECT_TRUE(mgr().OccupierKeys().empty());
}

TEST_F(MainPageOccupyTest, InitAgainStillCountsEachOccupationOnce) {
    // The scene has already called Init once. Had the second call subscribed again, two
    // occupations would give four keys and one release would leave two instead of one.
    mgr().Init();
    eng::GameObject* go = eng::GameObject::Create("Loader");
    Occupy(go);
    Occupy(go);
    Release(go);
    EXPECT_EQ(mgr().OccupierKeys().size(), 1u);
    EXPECT_TRUE(mgr().IsMainPageOccupy());
    Release(go);
    EXPECT_FALSE(mgr().IsMainPageOccupy());
}

TEST_F(MainPageOccupyTest, HotSellHoldsTutorialsAndButtonPresentationsUntilItEnds) {
    bool hotSell = true;
    // The query reads the local variable by reference, so changing the variable changes the answer
    // without telling the manager.
    mgr().SetHotSellQuery([&hotSell] { return hotSell; });
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::UnlockRightBottomBtnEffect, scene.Noting("button"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::NoOccupy, scene.Noting("airplane"), false);
    mgr().AddActionToQueue(MainPageOccupyActionType::ZoneUnlockEffect, scene.Noting("zone"), false);
    scene.Run(2);
    // Held kinds are skipped, not waited for: the airplane action comes after the tutorial in
    // order and runs all the same, and the two held actions stay queued.
    EXPECT_EQ(scene.notes, (Notes{"zone", "airplane"}));
    EXPECT_EQ(mgr().Queue().size(), 2u);

    hotSell = false;
    // The event is what schedules a new pass. It waits the usual 0.1 s, so one frame is too early
    // and three are enough.
    EventMgr::Instance().hotSellStateChange.Invoke(false);
    scene.Run(0.05f);
    EXPECT_EQ(scene.notes.size(), 2u);
    scene.Run(0.1f);
    EXPECT_EQ(scene.notes, (Notes{"zone", "airplane", "button", "tutorial"}));
}

TEST_F(MainPageOccupyTest, DelayedAddWaitsHalfASecondAndNextFramePassesDeferToIt) {
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("delayed tutorial"), true);
    scene.Run(0.2f);
    // A next-frame pass finds the delayed pass pending and leaves the queue to it.
    mgr().AddActionToQueue(MainPageOccupyActionType::ZoneUnlockEffect, scene.Noting("zone"), false);
    // 0.45 s have passed since the delayed add. The zone action would have run long ago had its
    // own short pass not given way.
    scene.Run(0.25f);
    EXPECT_TRUE(scene.notes.empty());
    scene.Run(0.1f);
    // Both actions run in one pass, and there the kind decides again, not the time they were
    // added.
    EXPECT_EQ(scene.notes, (Notes{"zone", "delayed tutorial"}));
}

TEST_F(MainPageOccupyTest, ActionsQueuedDuringAWalkRunInTheSameWalk) {
    mgr().AddActionToQueue(MainPageOccupyActionType::NoOccupy, [this] {
        scene.Note("first");
        // The inner action asks for the half-second delay, yet it runs within 0.15 s because the
        // walk already under way picks it up. The walk must therefore tolerate a queue that grows
        // beneath it.
        mgr().AddActionToQueue(MainPageOccupyActionType::NoOccupy, scene.Noting("added"), true);
    }, false);
    scene.Run(0.15f);
    EXPECT_EQ(scene.notes, (Notes{"first", "added"}));
}

TEST_F(MainPageOccupyTest, AnOccupierDestroyedWithoutReleasingFreesThePage) {
    eng::GameObject* go = eng::GameObject::Create("Forgetful");
    Occupy(go);
    // Two registrations, so the clean-up after the object's end has to drop every entry of it and
    // not just one.
    Occupy(go);
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial"), false);
    scene.Run(0.5f);
    EXPECT_TRUE(scene.notes.empty());

    eng::Object::Destroy(go);
    // One frame lets the destruction take effect; the freed page then keeps the same half-second
    // wait as after an ordinary release.
    scene.Run(0.05f);
    EXPECT_FALSE(mgr().IsMainPageOccupy());
    scene.Run(0.55f);
    EXPECT_EQ(scene.notes, (Notes{"tutorial"}));
}

TEST_F(MainPageOccupyTest, AThrowingActionLeavesNoHalfRunQueue) {
    int thrown = 0;
    mgr().AddActionToQueue(MainPageOccupyActionType::ZoneUnlockEffect, [&thrown] {
        ++thrown;
        throw std::runtime_error("presentation failed");
    }, true);
    // The delayed pass is due at 0.5 s, and the exception must not get out of the frame loop into
    // the test.
    scene.Run(0.6f);
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(scene.logs.Contains("presentation failed"));
    EXPECT_TRUE(mgr().Queue().empty()) << "the taken item must not run again";

    // The pending delayed pass was cleared, so next-frame passes run again.
    mgr().AddActionToQueue(MainPageOccupyActionType::Tutorial, scene.Noting("tutorial"), false);
    scene.Run(0.15f);
    EXPECT_EQ(scene.notes, (Notes{"tutorial"}));
    // Still 1 after another pass: the action that threw was taken off the queue before it ran.
    EXPECT_EQ(thrown, 1);
}

}  // namespace
