/*
 * Checks how the camera focuses on points, on buildings by id and on moving targets, frame by
 * frame. A test starts a focus with a completion, runs frames until that completion arrives, and
 * compares the steps counted, the final view and the recorded page events. The first step of a
 * focus happens inside the call that starts it, so tests that count steps add that one by hand.
 * The quick-upgrade test records screen locks and canvas calls in one list to prove their order.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/events/EventMgr.h"
#include "game/park/camera/BuildingQuickUpgradeMgr.h"
#include "game/park/camera/IQuickUpdateCanvas.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "tests/park/ParkCameraFixture.h"

namespace {

// Gathers what a focus did in a few fields: the completion flag and its time, the steps seen and
// the page events in order.
class FocusTest : public parktest::ParkCameraFixture {
protected:
    void SetUp() override {
        Start();
        auto& events = game::EventMgr::Instance();
        // Both listeners write to the same list, so a test checks the number of events and their
        // order in one comparison.
        events.occupyMainPage.AddListener(eng::Delegate<eng::GameObject*>::Static("t", [this](eng::GameObject*) {
            notes.push_back("occupy");
        }));
        events.releaseOccupyMainPage.AddListener(
            eng::Delegate<eng::GameObject*>::Static("t", [this](eng::GameObject*) { notes.push_back("release"); }));
    }
    void TearDown() override {
        // The listeners capture this fixture and the managers outlive it, so they have to be
        // removed before the fixture goes.
        game::EventMgr::Instance().occupyMainPage.RemoveAllListeners();
        game::EventMgr::Instance().releaseOccupyMainPage.RemoveAllListeners();
        // The canvas and lock hooks refer to local variables of a test, so they are uninstalled
        // before any other test can reach them.
        game::IQuickUpdateCanvas::Install(nullptr);
        game::ParkScreenLock::Install({});
        ParkCameraFixture::TearDown();
    }
    // Frames until done is set (at most limit), counting the frames that zoomed and those that moved.
    void RunUntilDone(int limit = 400) {
        // The starting values are read here, so a step taken before this call is not counted; that
        // is why tests set zooms or moves to 1 beforehand.
        float size = Size();
        eng::Vector3 pos = Pos();
        for (int i = 0; i < limit && !done; ++i) {
            Frame();
            // A frame counts once however far the camera went in it, so these are numbers of
            // frames with a change.
            zooms += Size() != size ? 1 : 0;
            moves += (Pos().x != pos.x || Pos().y != pos.y) ? 1 : 0;
            // Keeps the time of the last frame with any change, to be compared with doneAt, which
            // comes from the same clock.
            if (Size() != size || Pos().x != pos.x || Pos().y != pos.y) lastChange = eng::Time::time;
            size = Size();
            pos = Pos();
        }
    }
    // The returned function captures the fixture and sets the flag that ends RunUntilDone.
    std::function<void()> Done() {
        return [this] {
            done = true;
            doneAt = eng::Time::time;
        };
    }
    game::FocusItemData Row(int id, eng::GameObject* obj, game::FocusLevelEnum level) {
        game::FocusItemData row;
        row.parkObjIdEnum = id;
        row.obj = obj;
        row.orzSizeLevel = level;
        return row;
    }

    bool done = false;
    double doneAt = 0, lastChange = 0;
    int zooms = 0, moves = 0;
    std::vector<std::string> notes;
};

TEST_F(FocusTest, AMoveZoomsAndMovesInItsStepsAndCompletesATenthOfASecondAfterBoth) {
    const float startSize = Size();
    // The target y of -30 lies outside what the view may show. At the final size of 15 the lower
    // bound of -32.35 allows a centre no lower than -32.35 + 15 = -17.35.
    focus->FocusByPos({-10, -30, 0}, game::FocusLevelEnum::Middle, Done());
    // Both steppers take their first step within the call.
    EXPECT_FLOAT_EQ(Size(), startSize + 0.25f);
    zooms = 1;
    moves = 1;
    EXPECT_EQ(notes, (std::vector<std::string>{"occupy"}));
    RunUntilDone();
    ASSERT_TRUE(done);
    // From 11.25 to 15 in steps of 0.25 makes 15 steps, the one inside the call included.
    EXPECT_EQ(zooms, 15);
    EXPECT_EQ(moves, 10);
    EXPECT_FLOAT_EQ(Size(), 15);
    EXPECT_NEAR(Pos().x, -10, 1e-4);
    EXPECT_NEAR(Pos().y, -17.35f, 1e-4);
    EXPECT_GE(doneAt - lastChange, 0.1);
    // The upper limit allows three frames at 45 frames per second, about 0.067 s, on top of the
    // tenth of a second.
    EXPECT_LT(doneAt - lastChange, 0.1 + 3.0 / 45);
    EXPECT_EQ(notes, (std::vector<std::string>{"occupy", "release"}));
    EXPECT_EQ(focus->cameraFocusAnimHandler, nullptr);
}

TEST_F(FocusTest, AMoveBeyondTheRightBoundEndsOnItAndKeepsTheSizeWhenAskedTo) {
    focus->FocusByPos({30, 0, 0}, game::FocusLevelEnum::DoNotChange, Done());
    moves = 1;
    RunUntilDone();
    ASSERT_TRUE(done);
    EXPECT_EQ(moves, 9);
    // The size stays 11.25, so half the width is 5.625 and the view's centre can go no further
    // right than 22.55 - 5.625 = 16.925.
    EXPECT_NEAR(Pos().x, 16.925f, 1e-4);
    EXPECT_FLOAT_EQ(Size(), 11.25f);
}

TEST_F(FocusTest, FocusByIdUsesTheRowLevelAndDropsARequestWhileOneRuns) {
    auto* hall = eng::GameObject::Create("building_20050");
    hall->transform().SetPosition({8, 1.9f, 0});
    focus->focusBuildData.push_back(Row(20050, hall, game::FocusLevelEnum::Middle));
    // The level None leaves the choice to the row, whose Middle level ends at a size of 15.
    focus->FocusByParkObjId(20050, Done(), game::FocusLevelEnum::None);
    bool dropped = false;
    const eng::Vector3 at = Pos();
    // The second request completes within the call and moves nothing, so its caller is not left
    // waiting while the first one runs on.
    focus->FocusByParkObjId(20050, [&] { dropped = true; }, game::FocusLevelEnum::None);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(Pos().x, at.x);
    RunUntilDone();
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(Size(), 15);
    EXPECT_NEAR(Pos().x, 8, 1e-4);
    EXPECT_FALSE(focus->isCameraMoving);
    // An id without a row completes at once and leaves the camera free.
    bool missing = false;
    focus->FocusByParkObjId(20060, [&] { missing = true; }, game::FocusLevelEnum::None);
    EXPECT_TRUE(missing);
    EXPECT_TRUE(logs.Contains("FindTargetItemDataInList error, parkObjId:BuildingWaiterRestRoom"));
    EXPECT_FALSE(focus->isCameraMoving);
}

TEST_F(FocusTest, ASizeThatCannotBeReachedStopsAfterTwoHundredStepsAndReleasesThePage) {
    // The camera's largest size is 15, so 100 is never reached and only the limit on steps can end
    // the focus.
    focus->TransitionOrzSize(100, Done());
    // 300 frames leave room for the two hundred steps and the completion after them.
    RunUntilDone(300);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(Size(), 15);
    EXPECT_EQ(notes, (std::vector<std::string>{"occupy", "release"}));
}

TEST_F(FocusTest, TheCameraLockFollowsItsTargetFromTheNextFrameAndStopsWhenItIsGone) {
    auto* target = eng::GameObject::Create("guest");
    target->transform().SetPosition({3, 4, 0});
    focus->LockCameraAtSth(*target);
    // Taking the lock moves nothing by itself; the camera is still at its start until a frame has
    // run.
    EXPECT_EQ(Pos().x, 0);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(Pos().x, 3);
    target->transform().SetPosition({5, 4, 0});
    Frame();
    EXPECT_FLOAT_EQ(Pos().x, 5);
    eng::Object::DestroyImmediate(target);
    // Counts log lines of every kind. One more line in five frames is accepted, so the loss of the
    // target may be reported once but not on each frame.
    const size_t errors = logs.lines.size();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(logs.Count(eng::LogLevel::Exception), 0);
    EXPECT_LE(logs.lines.size(), errors + 1);
}

// Records what the quick upgrade asks of the ring on its canvas, with the camera's x at that moment.
class RingSteps : public game::IQuickUpdateCanvas {
public:
    RingSteps(std::vector<std::string>& seen, std::function<float()> cameraX) : seen_(seen), cameraX_(cameraX) {}
    void Init(eng::GameObject& c, int id) override {
        // The position is written as a whole number, so the hall at x = 8 reads "at 8".
        seen_.push_back("canvas " + std::to_string(id) + " at " + std::to_string(static_cast<int>(c.transform().position().x)));
    }
    void CreateButtons(eng::GameObject&) override {
        // Rounded because the camera arrives by steps and may end at a value such as 7.9999, which
        // a plain cast would turn into 7.
        seen_.push_back("buttons at " + std::to_string(static_cast<int>(std::round(cameraX_()))));
    }

private:
    std::vector<std::string>& seen_;
    // A function and not a value, because the camera's place matters at the moment the buttons are
    // made.
    std::function<float()> cameraX_;
};

TEST_F(FocusTest, TheQuickUpgradeCanvasExistsBeforeTheMoveAndGetsItsButtonsAfterIt) {
    auto* hall = eng::GameObject::Create("building_20050");
    hall->transform().SetPosition({8, 1.9f, 0});
    focus->focusBuildData.push_back(Row(20050, hall, game::FocusLevelEnum::Normal));
    auto* factory = eng::GameObject::Create("SceneObjMgr")->AddComponent<game::GameSceneObjMgr>();
    // An object with nothing but a name is enough, as the test watches only when the canvas is
    // made and whether it still exists.
    factory->quickUpdateCanvas = eng::Template::Parse(R"({"name":"QuickUpdateCanvas"})", "QuickUpdateCanvas.prefab");
    std::vector<std::string> seen;
    game::ParkScreenLock::Install({
        [&](float s) { seen.push_back("lock " + std::to_string(static_cast<int>(s))); },
        [&] { seen.push_back("unlock"); },
    });
    game::IQuickUpdateCanvas::Install(std::make_shared<RingSteps>(seen, [this] { return Pos().x; }));
    auto& quick = game::BuildingQuickUpgradeMgr::Instance();
    quick.FocusOnUpdateBuilding(20050);
    // The lock and the canvas come within the call, while the camera still has its way to go.
    EXPECT_EQ(seen, (std::vector<std::string>{"lock 5", "canvas 20050 at 8"}));
    eng::GameObject* canvas = quick.QuickUpdateCanvas();
    ASSERT_NE(canvas, nullptr);
    for (int i = 0; i < 60; ++i) Frame();
    // The screen is unlocked before the buttons appear, and the 8 shows that the camera had
    // arrived by then.
    EXPECT_EQ(seen, (std::vector<std::string>{"lock 5", "canvas 20050 at 8", "unlock", "buttons at 8"}));

    // While its canvas is there no second one opens; once it is gone the next building's does.
    seen.clear();
    quick.FocusOnUpdateBuilding(20050);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(logs.Contains("a canvas is open already"));
    EXPECT_EQ(quick.QuickUpdateCanvas(), canvas);
    // Destroying the canvas is all it takes to allow the next one; no other call is made to report
    // that it closed.
    eng::Object::DestroyImmediate(canvas);
    quick.FocusOnUpdateBuilding(20050);
    EXPECT_EQ(seen, (std::vector<std::string>{"lock 5", "canvas 20050 at 8"}));
    // A canvas closed before the camera arrives gets no buttons, and the screen is unlocked all the same.
    eng::Object::DestroyImmediate(quick.QuickUpdateCanvas());
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"lock 5", "canvas 20050 at 8", "unlock"}));
}

}  // namespace

namespace {

TEST_F(FocusTest, LevelsGiveTheirSizesAndAnyOtherValueTheMiddleOne) {
    struct Case {
        int level;
        float size;
    };
    // The values 100, 103 and 110 follow 7.5 + 0.75 * n for n = 0, 3 and 10, and 111 lies past
    // that row and gets the middle size of 11.25.
    for (const Case& c : {Case{0, 11.25f}, Case{1, 11.25f}, Case{5, 11.25f}, Case{7, 15}, Case{9, 11.25f},
                          Case{12, 9.75f}, Case{13, 7.5f}, Case{20, 15}, Case{21, 14.25f}, Case{22, 10.125f},
                          Case{23, 15}, Case{24, 15}, Case{100, 7.5f}, Case{103, 9.75f}, Case{110, 15}, Case{111, 11.25f}})
        EXPECT_NEAR(focus->GetOrzSizeByLevel(static_cast<game::FocusLevelEnum>(c.level)), c.size, 1e-4) << c.level;
}

TEST_F(FocusTest, TheMaterialSiteFocusEndsWithThePointHalfwayUpTheViewAndTheSizeComesBack) {
    focus->FocusForMaterialGatherEntrance({-5, 10, 0}, game::FocusLevelEnum::Level4, Done());
    RunUntilDone();
    ASSERT_TRUE(done);
    // The size stepper stops within 0.05 of its size; the end point was fixed for the size asked for.
    const float size = camera->levelOrzSize[4];
    EXPECT_NEAR(Size(), size, 0.05f);
    // The size is half the view's height, so the point ends half that far above the centre: a size
    // of 10 would put the camera at y = 5 for a point at y = 10.
    EXPECT_NEAR(Pos().y + size / 2, 10, 1e-3);
    EXPECT_NEAR(Pos().x, -5, 1e-3);
    // The focus has ended, so there is nothing to bind to, and the call leaves a log line.
    focus->BindCameraFocusCompleteEvent(eng::Delegate<>::Static("late", [] {}));
    EXPECT_TRUE(logs.Contains("cur no focus"));
    focus->ResumeCamera();
    for (int i = 0; i < 40; ++i) Frame();
    // Resuming brings back the size from before the focus, again within the 0.05 at which the size
    // stepper stops.
    EXPECT_NEAR(Size(), 11.25f, 0.05f);
    EXPECT_EQ(focus->cameraFocusAnimHandler, nullptr);
}

}  // namespace
