#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/PageBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowServices.h"
#include "tests/core/windows/ClockedScene.h"

using game::EventMgr;
using game::WindowBase;
using game::WindowMgr;
using game::WindowServices;
using Notes = std::vector<std::string>;

namespace {

std::vector<std::string>* g_notes = nullptr;
void Note(const std::string& what) { g_notes->push_back(what); }

template <class Base>
class Recording : public Base {
public:
    void AddEvent() override { Note("AddEvent"); }
    void RemoveEvent() override { Note("RemoveEvent"); }
};
using RecordingWindow = Recording<WindowBase>;
using RecordingPage = Recording<game::PageBase>;

// A window template in code: the root (inactive while it is put together) with a "Body" child.
template <class W>
game::WindowTemplate MakeTemplate(const std::string& name) {
    return [name](eng::Transform& parent) {
        eng::GameObject* root = eng::GameObject::Create(name, &parent);
        root->SetActive(false);
        eng::GameObject* bodyObject = eng::GameObject::Create("Body", &root->transform());
        W* window = root->AddComponent<W>();
        window->body = &bodyObject->transform();
        root->SetActive(true);
        return root;
    };
}

class WindowMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_notes = &scene.notes;
        templates["TestWindow"] = MakeTemplate<RecordingWindow>("TestWindow");
        templates["TestPage"] = MakeTemplate<RecordingPage>("TestPage");
        // Loads complete at the start of the next frame, like the asset catalogue's.
        WindowServices::getWindowPrefab = [this](const std::string& key, WindowServices::PrefabLoaded loaded) {
            Note("load " + key);
            eng::MainThreadQueue::Post([this, key, loaded] {
                auto it = templates.find(key);
                loaded(it == templates.end() ? game::WindowTemplate{} : it->second);
            });
        };
        WindowServices::playCloseSound = [] { Note("close sound"); };
        mgr = eng::GameObject::Create("WindowMgr")->AddComponent<WindowMgr>();
        Listen();
    }
    void TearDown() override {
        WindowServices::getWindowPrefab = nullptr;
        WindowServices::playCloseSound = nullptr;
    }
    void Listen() {
        auto named = [](const std::string& what) {
            return eng::Delegate<eng::GameObject*>::Static(what, [what](eng::GameObject* go) { Note(what + " " + go->name()); });
        };
        EventMgr& bus = EventMgr::Instance();
        bus.occupyMainPage.AddListener(named("occupy"));
        bus.releaseOccupyMainPage.AddListener(named("release"));
        mgr->windowAwakeEvent.AddListener(named("windowAwakeEvent"));
        mgr->windowOpenEvent.AddListener(named("windowOpenEvent"));
        mgr->windowCloseEvent.AddListener(named("windowCloseEvent"));
        auto window = [](const std::string& what) {
            return eng::Delegate<WindowBase*>::Static(what, [what](WindowBase* w) { Note(what + " " + w->gameObject().name()); });
        };
        bus.windowOpen.AddListener(window("windowOpen"));
        bus.windowClose.AddListener(window("windowClose"));
    }
    // Opens the key and records the window's own events once the caller's completion has it.
    template <class W>
    void Open(const std::string& key, bool layer2 = false, bool counted = true) {
        mgr->ShowAsync<W>(key, [this](W* w) {
            Note(std::string("complete ") + (w ? "window" : "none"));
            opened = w;
            if (!w) return;
            scaleAtComplete = w->body->localScale().x;
            w->onWindowRemove.AddListener(eng::Delegate<WindowBase*>::Static("remove", [](WindowBase*) { Note("onWindowRemove"); }));
            w->SetComplete([] { Note("completeEvent"); });
        }, false, layer2, [](W*) { Note("inAnimComplete"); }, counted);
    }
    std::vector<std::string> Take() { return std::exchange(scene.notes, {}); }
    float BodyScale() const { return opened->body->localScale().x; }

    testutil::ClockedScene scene;
    std::map<std::string, game::WindowTemplate> templates;
    WindowMgr* mgr = nullptr;
    WindowBase* opened = nullptr;
    float scaleAtComplete = -1;
};

TEST_F(WindowMgrTest, OpeningStepByStep) {
    Open<RecordingWindow>("TestWindow");
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr", "load TestWindow"}));

    scene.Run(0.05f);
    EXPECT_EQ(Take(), (Notes{"release WindowMgr", "windowAwakeEvent TestWindow", "occupy TestWindow", "AddEvent",
                             "complete window"}));
    EXPECT_EQ(opened->gameObject().transform().parent(), mgr->layer1.Get());
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 1);
    EXPECT_FLOAT_EQ(scaleAtComplete, 0) << "the opening has begun when the caller gets the window";
    EXPECT_TRUE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());

    scene.Run(0.2f);
    EXPECT_GT(BodyScale(), 1) << "out-back easing overshoots before it settles";
    scene.Run(0.15f);
    EXPECT_TRUE(Take().empty()) << "the opening lasts 0.4 s";
    scene.Run(0.1f);
    EXPECT_EQ(Take(), (Notes{"windowOpenEvent TestWindow", "windowOpen TestWindow", "inAnimComplete"}));
    EXPECT_NEAR(BodyScale(), 1, 1e-4);
}

TEST_F(WindowMgrTest, ClosingStepByStepRunsRemovalOnceAndHandsThePageOn) {
    Open<RecordingWindow>("TestWindow");
    scene.Run(0.6f);
    game::MainPageOccupyMgr::Instance().AddActionToQueue(game::MainPageOccupyActionType::Tutorial,
                                                         [] { Note("tutorial"); }, false);
    Take();
    eng::Ref<eng::GameObject> windowObject(&opened->gameObject());

    opened->CloseWindow();
    EXPECT_EQ(Take(), (Notes{"close sound"}));
    scene.Run(0.1f);
    opened->Close();
    opened->Remove();
    EXPECT_TRUE(Take().empty()) << "a window already closing ignores further requests";
    EXPECT_LT(BodyScale(), 1);

    scene.Run(0.15f);
    EXPECT_EQ(Take(), (Notes{"onWindowRemove", "release TestWindow", "windowClose TestWindow",
                             "windowCloseEvent TestWindow", "completeEvent", "RemoveEvent"}));
    EXPECT_FALSE(windowObject);
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);

    scene.Run(0.45f);
    EXPECT_TRUE(Take().empty()) << "queued work waits 0.5 s after the release";
    scene.Run(0.1f);
    EXPECT_EQ(Take(), (Notes{"tutorial"}));
}

TEST_F(WindowMgrTest, MissingTemplateLogsAndNeverCallsBack) {
    Open<RecordingWindow>("NoSuchWindow");
    scene.Run(1);
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr", "load NoSuchWindow", "release WindowMgr"}));
    EXPECT_TRUE(scene.logs.Contains("show window error, window prefab is not found. key: NoSuchWindow"));
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);
    EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
}

TEST_F(WindowMgrTest, PageOpensWithoutAnimationOneShortDelayLaterAndClosesAtOnce) {
    Open<RecordingPage>("TestPage");
    scene.Run(0.05f);
    Take();
    EXPECT_FLOAT_EQ(BodyScale(), 1);
    scene.Run(0.05f);
    EXPECT_TRUE(Take().empty());
    scene.Run(0.05f);
    EXPECT_EQ(Take(), (Notes{"windowOpenEvent TestPage", "windowOpen TestPage", "inAnimComplete"}));

    opened->Close();
    EXPECT_EQ(Take(), (Notes{"close sound", "onWindowRemove", "release TestPage", "windowClose TestPage",
                             "windowCloseEvent TestPage", "completeEvent", "RemoveEvent"}));
}

TEST_F(WindowMgrTest, LayersCountAndTwoLoadsAtOnce) {
    Open<RecordingWindow>("TestWindow");
    Open<RecordingWindow>("TestWindow", true, false);
    const std::string mgrKey = game::MainPageOccupyMgr::OccupierKey(mgr->gameObject());
    EXPECT_EQ(game::MainPageOccupyMgr::Instance().OccupierKeys(), (Notes{mgrKey, mgrKey}));
    scene.Run(0.05f);
    EXPECT_EQ(opened->gameObject().transform().parent(), mgr->layer2.Get());
    EXPECT_EQ(mgr->layer2->GetSiblingIndex(), mgr->layer1->GetSiblingIndex() + 1) << "layer 2 draws above";
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 1) << "an uncounted window leaves the count alone";
    for (const std::string& key : game::MainPageOccupyMgr::Instance().OccupierKeys()) EXPECT_NE(key, mgrKey);
}

TEST_F(WindowMgrTest, RequestWaitingForAFreePageOpensOnlyOnceItIsFree) {
    eng::GameObject* cover = eng::GameObject::Create("Cover");
    EventMgr::Instance().occupyMainPage.Invoke(cover);
    mgr->ShowAsync<RecordingWindow>("TestWindow", [](RecordingWindow*) { Note("complete"); }, true);
    scene.Run(1);
    EXPECT_EQ(Take(), (Notes{"occupy Cover"}));

    EventMgr::Instance().releaseOccupyMainPage.Invoke(cover);
    scene.Run(0.6f);
    const Notes notes = Take();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "complete");
}

}  // namespace
