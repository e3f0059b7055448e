/*
 * Opens and closes windows from templates and checks the exact order of everything that can be
 * observed on the way. Listeners on the manager and on the event bus, the recording window types
 * and the recording audio backend all write into one list of notes, which a test empties with
 * Take() after each stretch of time. An opening goes from the request through the load and the
 * caller's completion to the end of the animation. Closing runs the other way and hands the page
 * to queued work. The later tests repeat this with the shipped templates.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/GameToast.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/PageBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/startup/GameTypes.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/core/windows/WindowTypes.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "tests/core/assets/AssetFolder.h"
#include "tests/core/windows/ClockedScene.h"

using game::EventMgr;
using game::WindowBase;
using game::WindowMgr;
using Notes = std::vector<std::string>;

namespace {

// Windows are created by the type registry and the audio backend is owned by the engine, so
// neither can be handed the fixture; they reach its notes through this pointer, which SetUp must
// set before the first Note().
std::vector<std::string>* g_notes = nullptr;
void Note(const std::string& what) { g_notes->push_back(what); }

// One recorder serves windows and pages alike; the base decides whether the open and close
// animations run.
template <class Base>
class Recording : public Base {
public:
    void AddEvent() override { Note("AddEvent"); }
    void RemoveEvent() override { Note("RemoveEvent"); }
};
using RecordingWindow = Recording<WindowBase>;
using RecordingPage = Recording<game::PageBase>;

// Notes every sound that starts, by its clip's name.
class RecordingAudio : public eng::NullAudioBackend {
public:
    Voice Play(const eng::AudioClip& clip, bool stream, float volume) override {
        Note("sound " + clip.name);
        // The silent backend still supplies the voice, so the caller gets a usable handle.
        return NullAudioBackend::Play(clip, stream, volume);
    }
};

std::shared_ptr<eng::AudioClip> Clip(const std::string& name) {
    // The path only has to exist as text here; the tests recognise a clip by its name.
    return std::make_shared<eng::AudioClip>(name, "/sounds/" + name + ".mp3");
}

// A template whose root carries the window (of a registered type) and whose "Body" child is what the
// animations scale; `extra` adds window fields and `children` more children of the root.
std::string WindowText(const std::string& name, const std::string& type, const std::string& extra = "",
                       const std::string& children = "") {
    // Both optional parts are pasted straight behind existing entries, so each must begin with a
    // comma: `extra` continues the window component's fields, `children` the list after "Body".
    return R"({"name":")" + name + R"(","components":[{"type":")" + type + R"(","body":{"ref":"Body"})" + extra +
           R"(}],"children":[{"name":"Body"})" + children + "]}";
}

class WindowMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_notes = &scene.notes;
        // Types have to be registered before a template that names them is loaded, the two
        // recording types under the names used in the texts below.
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterWindowTypes();
        eng::TypeRegistry::Register<RecordingWindow>("RecordingWindow");
        eng::TypeRegistry::Register<RecordingPage>("RecordingPage");
        folder.Write("WindowPrefab/TestWindow.prefab", WindowText("TestWindow", "RecordingWindow"));
        folder.Write("WindowPrefab/TestPage.prefab", WindowText("TestPage", "RecordingPage"));
        // Here the close mask has alpha 0.3 and a separate dimming image 0.6; the next template
        // has the close mask alone. The differing values tell the fade test which image was
        // animated and to what.
        folder.Write("WindowPrefab/Masked.prefab",
                     WindowText("Masked", "WindowBase", R"(,"closeMaskBtn":{"ref":"Mask"},"bgMask":{"ref":"Dim"})",
                                R"(,{"name":"Mask","components":[{"type":"Image","color":{"r":0,"g":0,"b":0,"a":0.3}},{"type":"Button"}]})"
                                R"(,{"name":"Dim","components":[{"type":"Image","color":{"r":0,"g":0,"b":0,"a":0.6}}]})"));
        folder.Write("WindowPrefab/MaskOnly.prefab",
                     WindowText("MaskOnly", "WindowBase", R"(,"closeMaskBtn":{"ref":"Mask"})",
                                R"(,{"name":"Mask","components":[{"type":"Image","color":{"r":0,"g":0,"b":0,"a":0.3}},{"type":"Button"}]})"));
        // The backend is replaced before the audio source and the audio manager come into being,
        // so every sound of the test is recorded.
        auto backend = std::make_unique<RecordingAudio>();
        eng::Audio::UseBackend(std::move(backend));
        eng::GameObject* main = eng::GameObject::Create("MainMgr");
        main->AddComponent<game::GameAssetsMgr>();
        auto* audio = main->AddComponent<game::AudioMgr>();
        // The player and the clips are assigned before Init() is called.
        audio->effectSoundPlayer = eng::GameObject::Create("EffectSound")->AddComponent<eng::AudioSource>();
        audio->clipCommonClick = Clip("click");
        audio->clipClose = Clip("close");
        audio->Init();
        mgr = eng::GameObject::Create("WindowMgr")->AddComponent<WindowMgr>();
        // Comes last because it subscribes to events of the window manager just created.
        Listen();
    }
    // The scene is a member and shuts the engine down only after this, so the audio, whose backend
    // writes to the scene's notes, goes first.
    void TearDown() override { eng::Audio::Shutdown(); }
    void Listen() {
        // Builds a listener that notes the event's name and the object's, so that the notes tell
        // the manager's own occupation of the page from a window's.
        auto named = [](const std::string& what) {
            return eng::Delegate<eng::GameObject*>::Static(what, [what](eng::GameObject* go) { Note(what + " " + go->name()); });
        };
        EventMgr& bus = EventMgr::Instance();
        bus.occupyMainPage.AddListener(named("occupy"));
        bus.releaseOccupyMainPage.AddListener(named("release"));
        mgr->windowAwakeEvent.AddListener(named("windowAwakeEvent"));
        mgr->windowOpenEvent.AddListener(named("windowOpenEvent"));
        mgr->windowCloseEvent.AddListener(named("windowCloseEvent"));
        mgr->windowOpenFailEvent.AddListener(
            game::StringEvent::Listener::Static("openFail", [](const std::string& key) { Note("windowOpenFailEvent " + key); }));
        auto window = [](const std::string& what) {
            return eng::Delegate<WindowBase*>::Static(what, [what](WindowBase* w) { Note(what + " " + w->gameObject().name()); });
        };
        bus.windowOpen.AddListener(window("windowOpen"));
        bus.windowClose.AddListener(window("windowClose"));
    }
    // Opens the key and records the window's own events once the caller's completion has it.
    template <class W>
    void Open(const std::string& key, bool layer2 = false, bool counted = true) {
        // The window's own events can be subscribed to only here, once it exists; whatever is
        // announced before the completion is caught by the listeners from Listen().
        mgr->ShowAsync<W>(key, [this](W* w) {
            Note(std::string("complete ") + (w ? "window" : "none"));
            opened = w;
            // A null window means that the open failed after loading, and there is nothing to
            // subscribe to.
            if (!w) return;
            // Stored now, as the animation has changed the scale by the time the test can look.
            scaleAtComplete = w->body->localScale().x;
            w->onWindowRemove.AddListener(eng::Delegate<WindowBase*>::Static("remove", [](WindowBase*) { Note("onWindowRemove"); }));
            w->SetComplete([] { Note("completeEvent"); });
        }, false, layer2, [](W*) { Note("inAnimComplete"); }, counted);
    }
    // Returns the notes and leaves an empty list, so each expectation covers only what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(scene.notes, {}); }
    float BodyScale() const { return opened->body->localScale().x; }

    testutil::ClockedScene scene;
    testutil::AssetFolder folder;
    WindowMgr* mgr = nullptr;
    // Set by the latest completion and not cleared on closing, so it must not be used once the
    // window has been destroyed.
    WindowBase* opened = nullptr;
    float scaleAtComplete = -1;
};

TEST_F(WindowMgrTest, OpeningStepByStep) {
    Open<RecordingWindow>("TestWindow");
    // While the template loads, the manager itself holds the page, so no queued action can slip in
    // before the window appears.
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr"}));

    scene.Run(0.05f);
    // The manager lets go before the window takes hold, both within one frame. Queued work cannot
    // use that gap, as it waits half a second after a release.
    EXPECT_EQ(Take(), (Notes{"release WindowMgr", "windowAwakeEvent TestWindow", "occupy TestWindow", "AddEvent",
                             "complete window"}));
    EXPECT_EQ(opened->gameObject().transform().parent(), mgr->layer1.Get());
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 1);
    EXPECT_FLOAT_EQ(scaleAtComplete, 0) << "the opening has begun when the caller gets the window";
    EXPECT_TRUE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());

    // The opening lasts 0.4 s, so this is its middle. The checks that follow are at 0.35 s, still
    // silent, and at 0.45 s, finished.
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
    // Queued while the window occupies the page, so it can run only after the closing has released
    // it.
    game::MainPageOccupyMgr::Instance().AddActionToQueue(game::MainPageOccupyActionType::Tutorial,
                                                         [] { Note("tutorial"); }, false);
    Take();
    // A reference that turns false once the object is destroyed; the bare pointer in `opened`
    // could not be asked.
    eng::Ref<eng::GameObject> windowObject(&opened->gameObject());

    opened->CloseWindow();
    EXPECT_EQ(Take(), (Notes{"sound close"}));
    scene.Run(0.1f);
    // Both ways of closing are tried in mid-animation. A second removal would release the page
    // twice and repeat the close events.
    opened->Close();
    opened->Remove();
    EXPECT_TRUE(Take().empty()) << "a window already closing ignores further requests";
    EXPECT_LT(BodyScale(), 1);

    // 0.25 s after the request the 0.23 s closing is over. Removal is announced first, the page is
    // released next, and RemoveEvent comes last, as the object goes.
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
    // No "complete" note appears: when the template is missing, the caller hears of it only
    // through the fail event, and the manager still gives the page back.
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr", "release WindowMgr", "windowOpenFailEvent NoSuchWindow"}));
    EXPECT_TRUE(scene.logs.Contains("show window error, window prefab is not found. key: NoSuchWindow"));
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);
    EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy());
}

// A window that cannot be placed (its layer has gone) is told to its caller as none, as before, and announced as a
// failed open with its key; the other layer still opens, and a request nobody waits on needs no completion.
TEST_F(WindowMgrTest, AWindowThatCannotBePlacedIsAnnouncedAsAFailedOpen) {
    // The two cases differ in the layer alone; layer 1 is destroyed beforehand, so the first must
    // fail and the second succeed.
    struct Case {
        bool layer2;
        Notes notes;
    };
    const std::vector<Case> cases = {
        {false, {"occupy WindowMgr", "release WindowMgr", "windowOpenFailEvent TestWindow", "complete none"}},
        {true, {"occupy WindowMgr", "release WindowMgr", "windowAwakeEvent TestWindow", "occupy TestWindow",
                "AddEvent", "complete window"}},
    };
    eng::GameObject::Destroy(&mgr->layer1->gameObject());
    // Destruction takes effect with a frame, so one has to pass before the layer counts as gone.
    scene.Run(0.05f);
    for (const Case& c : cases) {
        Take();
        Open<RecordingWindow>("TestWindow", c.layer2);
        scene.Run(0.05f);
        EXPECT_EQ(Take(), c.notes) << "layer " << (c.layer2 ? 2 : 1);
    }
    EXPECT_TRUE(scene.logs.Contains("show window error, the window could not be placed. key: TestWindow"));
    // Only the window on layer 2 is counted; the failed one must not leave the number too high.
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 1);
    // The failure path must cope with a missing completion as well.
    mgr->ShowAsync<RecordingWindow>("NoSuchWindow", nullptr);
    scene.Run(0.05f);
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr", "release WindowMgr", "windowOpenFailEvent NoSuchWindow"}));
}

TEST_F(WindowMgrTest, PageOpensWithoutAnimationOneShortDelayLaterAndClosesAtOnce) {
    Open<RecordingPage>("TestPage");
    scene.Run(0.05f);
    Take();
    // A page stands at full size from the start, where a window would be at scale 0.
    EXPECT_FLOAT_EQ(BodyScale(), 1);
    scene.Run(0.05f);
    EXPECT_TRUE(Take().empty());
    // Two frames after the completion the open events arrive, so even without an animation they
    // never come in the same frame as the completion.
    scene.Run(0.05f);
    EXPECT_EQ(Take(), (Notes{"windowOpenEvent TestPage", "windowOpen TestPage", "inAnimComplete"}));

    opened->Close();
    // The whole sequence is there without a frame in between: sound, removal, release, close
    // events, clean-up.
    EXPECT_EQ(Take(), (Notes{"sound close", "onWindowRemove", "release TestPage", "windowClose TestPage",
                             "windowCloseEvent TestPage", "completeEvent", "RemoveEvent"}));
}

TEST_F(WindowMgrTest, LayersCountAndTwoLoadsAtOnce) {
    Open<RecordingWindow>("TestWindow");
    // The last argument keeps this window out of the count, and the one before it sends it to
    // layer 2.
    Open<RecordingWindow>("TestWindow", true, false);
    const std::string mgrKey = game::MainPageOccupyMgr::OccupierKey(mgr->gameObject());
    // Each load under way holds the page in its own right, so the manager is registered twice and
    // the first load to finish cannot free the page for the other.
    EXPECT_EQ(game::MainPageOccupyMgr::Instance().OccupierKeys(), (Notes{mgrKey, mgrKey}));
    scene.Run(0.05f);
    // `opened` is the window of the later completion, the one meant for layer 2.
    EXPECT_EQ(opened->gameObject().transform().parent(), mgr->layer2.Get());
    EXPECT_EQ(mgr->layer2->GetSiblingIndex(), mgr->layer1->GetSiblingIndex() + 1) << "layer 2 draws above";
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 1) << "an uncounted window leaves the count alone";
    // Both loads have given back their hold; the keys that remain belong to the windows.
    for (const std::string& key : game::MainPageOccupyMgr::Instance().OccupierKeys()) EXPECT_NE(key, mgrKey);
}

TEST_F(WindowMgrTest, RequestWaitingForAFreePageOpensOnlyOnceItIsFree) {
    eng::GameObject* cover = eng::GameObject::Create("Cover");
    EventMgr::Instance().occupyMainPage.Invoke(cover);
    // The third argument makes the request wait for a free page. The notes show that it does not
    // even begin to load: there is no "occupy WindowMgr" until the cover is released.
    mgr->ShowAsync<RecordingWindow>("TestWindow", [](RecordingWindow*) { Note("complete"); }, true);
    scene.Run(1);
    EXPECT_EQ(Take(), (Notes{"occupy Cover"}));

    EventMgr::Instance().releaseOccupyMainPage.Invoke(cover);
    // Leaves room for the half-second wait after the release and for the frame in which the
    // template arrives.
    scene.Run(0.6f);
    const Notes notes = Take();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "complete");
}

std::string ButtonText(const std::string& name, bool active = true) {
    // Starts with a comma because it is pasted behind the "Body" child or another button. "active"
    // is written only when false.
    return R"(,{"name":")" + name + R"(")" + (active ? "" : R"(,"active":false)") +
           R"(,"components":[{"type":"Image"},{"type":"Button"}]})";
}

template <class T>
T* Named(WindowBase& window, const std::string& name) {
    // The argument includes inactive children, without which the "Hidden" button could not be
    // found. The first match wins, and null means there is none.
    for (T* component : window.gameObject().GetComponentsInChildren<T>(true))
        if (component->gameObject().name() == name) return component;
    return nullptr;
}
eng::Button* ButtonNamed(WindowBase& window, const std::string& name) { return Named<eng::Button>(window, name); }

TEST_F(WindowMgrTest, ButtonsClickExceptTheCloseMaskAndCloseButtonsAndTheMaskCloses) {
    folder.Write("WindowPrefab/Buttons.prefab",
                 WindowText("Buttons", "WindowBase", R"(,"closeMaskBtn":{"ref":"Mask"})",
                            ButtonText("Mask") + ButtonText("OkButton") + ButtonText("CloseButton") +
                                ButtonText("ShowCloseTips") + ButtonText("Hidden", false)));
    Open<WindowBase>("Buttons");
    scene.Run(0.5f);
    Take();
    // The click sound is attached by a button's name and state when the window is made, so these
    // names cover the rule and its exceptions.
    const std::pair<const char*, Notes> cases[] = {
        {"OkButton", {"sound click"}},
        {"CloseButton", {}},
        {"ShowCloseTips", {}},  // the check is on "lose", whatever the word
        {"Hidden", {}},         // inactive when the window was made
    };
    for (const auto& [name, expected] : cases) {
        // Invokes the event directly instead of sending input, so even the inactive button can be
        // triggered.
        ButtonNamed(*opened, name)->onClick.Invoke();
        EXPECT_EQ(Take(), expected) << name;
    }
    eng::Ref<eng::GameObject> windowObject(&opened->gameObject());
    ButtonNamed(*opened, "Mask")->onClick.Invoke();
    EXPECT_EQ(Take(), (Notes{"sound close"})) << "the mask closes the window and does not click";
    // Closing by the mask plays the same 0.23 s animation as any other closing.
    scene.Run(0.25f);
    EXPECT_FALSE(windowObject);
}

TEST_F(WindowMgrTest, MaskFadesInToItsOwnAlphaAndOutToClear) {
    struct Case {
        const char* key;
        const char* faded;
        float alpha;
    };
    // With a dimming image, that one fades; without it, the close mask takes over the role.
    for (const Case& c : {Case{"Masked", "Dim", 0.6f}, Case{"MaskOnly", "Mask", 0.3f}}) {
        eng::Image* mask = nullptr;
        // The callback writes to locals by reference, which works because the load completes
        // during the Run() below, inside the same pass of the loop.
        mgr->ShowAsync<WindowBase>(c.key, [&](WindowBase* w) {
            opened = w;
            mask = Named<eng::Image>(*w, c.faded);
            // The fade has already begun when the caller gets the window, so its alpha is 0 and
            // not the template's value.
            EXPECT_FLOAT_EQ(mask->color.a, 0) << c.key;
        });
        scene.Run(0.45f);
        ASSERT_NE(mask, nullptr);
        EXPECT_NEAR(mask->color.a, c.alpha, 1e-4) << c.key;
        opened->Close();
        // At 0.2 s the window still exists and its mask can be read; one frame later, at 0.25 s,
        // it is gone and `mask` dangles.
        scene.Run(0.2f);
        EXPECT_GT(mask->color.a, 0) << c.key << ": the closing lasts 0.23 s";
        scene.Run(0.05f);
        Take();
    }
    Open<WindowBase>("Masked");
    scene.Run(0.5f);
    EXPECT_NEAR(Named<eng::Image>(*opened, "Mask")->color.a, 0.3f, 1e-4) << "with a dimming image the close mask keeps its look";
}

// The shipped templates: the test window and the toast, with the game's component types.
class ShippedWindowTest : public WindowMgrTest {
protected:
    void SetUp() override {
        // The base fixture writes its templates and builds the scene first; only then does the
        // root move to the shipped assets, so those files do not land in the source tree.
        WindowMgrTest::SetUp();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        game::RegisterGameTypes();
    }
};

TEST_F(ShippedWindowTest, TestWindowOpensByKeyAndItsCloseButtonClosesIt) {
    Open<WindowBase>(game::WindowPrefabKeyEnum::testWindow);
    scene.Run(0.5f);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->body->gameObject().name(), "Body");
    EXPECT_NEAR(BodyScale(), 1, 1e-4);
    // A template that names an unknown type or a missing asset would be expected to show up here
    // as an error line.
    EXPECT_EQ(scene.logs.Count(eng::LogLevel::Error), 0);
    Take();

    ButtonNamed(*opened, "OkButton")->onClick.Invoke();
    EXPECT_EQ(Take(), (Notes{"sound click"}));
    eng::Ref<eng::GameObject> windowObject(&opened->gameObject());
    // Clicks the template's own button instead of calling Close(), so the wiring from the button
    // to the window is covered too.
    ButtonNamed(*opened, "CloseButton")->onClick.Invoke();
    EXPECT_EQ(Take(), (Notes{"sound close"}));
    scene.Run(0.25f);
    EXPECT_FALSE(windowObject);
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);
}

TEST_F(ShippedWindowTest, ToastIsNoWindowAndLastsItsShowTimePlusItsFades) {
    mgr->ShowToast("Saved", 1.5f);
    EXPECT_TRUE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy()) << "while the template loads";
    scene.Run(0.05f);
    // The toast is the only child of layer 2, which is how the test gets hold of it: showing a
    // toast returns nothing that is used here.
    ASSERT_EQ(mgr->layer2->childCount(), 1u);
    auto* toast = mgr->layer2->GetChild(0)->gameObject().GetComponent<game::GameToast>();
    ASSERT_NE(toast, nullptr);
    eng::Ref<eng::GameObject> toastObject(&toast->gameObject());
    EXPECT_EQ(toast->contextText->text, "Saved");
    // A toast counts neither as a window nor as an occupier, so it cannot hold up queued work.
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);
    EXPECT_FALSE(game::MainPageOccupyMgr::Instance().IsMainPageOccupy()) << "a shown toast holds nothing";

    // The toast's first frame is the one its template arrived in: it fades in until 0.5 s, holds 1.5 s, fades out.
    scene.Run(0.45f);
    EXPECT_NEAR(toast->contextText->color.a, 1, 1e-4);
    EXPECT_NEAR(toast->bgImg->color.a, 1, 1e-4);
    // 1.95 s into the toast's life, just before the fade-out is due at 0.5 + 1.5 = 2 s.
    scene.Run(1.45f);
    EXPECT_NEAR(toast->contextText->color.a, 1, 1e-4) << "held for its show time";
    // At 2.4 s four fifths of the half-second fade-out have passed, leaving an alpha of about 0.2
    // if it falls evenly; the next run ends at 2.55 s, after the toast is gone.
    scene.Run(0.45f);
    ASSERT_TRUE(toastObject);
    EXPECT_LT(toast->bgImg->color.a, 0.3f);
    scene.Run(0.15f);
    EXPECT_FALSE(toastObject) << "gone 1.5 s + 1 s after it appeared (within a frame)";
    EXPECT_EQ(mgr->GetCurShowingWindowNum(), 0);
    // Of all the events only the load's hold on the page was seen: no window events and no sound.
    EXPECT_EQ(Take(), (Notes{"occupy WindowMgr", "release WindowMgr"}));
}

TEST_F(ShippedWindowTest, ToastsInQuickSuccessionOverlapOnLayerTwo) {
    // This overload takes the text from a call's result; no show time is passed, and the toast
    // stays for 1 s.
    mgr->ShowToast(game::DataHandlerCallResult(false, "first", game::CallResultEnum::None));
    scene.Run(0.5f);
    mgr->ShowToast("second", 1);
    scene.Run(0.05f);
    EXPECT_EQ(mgr->layer2->childCount(), 2u);
    // The first toast lives 2 s from about 0.05 s and the second from about 0.55 s. At 2.05 s the
    // first is over and the second has half a second left.
    scene.Run(1.5f);
    EXPECT_EQ(mgr->layer2->childCount(), 1u) << "the first went after its 1 s plus fades";
}

}  // namespace
