/*
 * Checks the order of component callbacks across frames, from loading and spawning to destruction,
 * and how the engine deals with dead references and work handed over by other threads. Probes
 * record their callbacks, and the tests run frames one at a time and clear the record in between,
 * so a callback that comes a frame early or late shows up.
 */
#include <thread>

#include "EngineFixture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::Ref;
using eng::SceneManager;

TEST_F(EngineTest, LoadedSceneAwakesAndEnablesEveryObjectBeforeAnyStart) {
    SceneManager::RegisterSceneBuilder("Level", [](eng::Scene&) {
        GameObject* a = Spawn("a");
        Spawn("b", &a->transform());
        Spawn("c");
    });
    SceneManager::LoadScene("Level");
    Frame();
    // The loading frame wakes and enables the objects but starts none. Parents come before their
    // children, and "b" comes before "c" because it sits below "a".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                                  "c.OnEnable"}));
    Calls().clear();
    Frame();
    // The starts are finished for the whole scene before the first update, so an Update can rely
    // on what another object's Start set up.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update",
                                                  "c.Update"}));
}

class SpawnsInUpdate : public eng::Component {
public:
    void Update() override {
        // The flag keeps it to one new object, however many frames run.
        if (!spawned) spawned = Spawn("late") != nullptr;
    }
    bool spawned = false;
};

TEST_F(EngineTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject::Create("spawner")->AddComponent<SpawnsInUpdate>();
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Calls().clear();
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late.Start", "late.Update"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameAndRefsReadNullAtOnce) {
    GameObject* go = Spawn("victim");
    GameObject* child = Spawn("child", &go->transform());
    // Lets both probes start first, so a missing Update later is due to the destruction and not to
    // a late start.
    Frame();
    Ref<GameObject> ref(go);
    Ref<Probe> childProbe(child->GetComponent<Probe>());
    Calls().clear();

    GameObject::Destroy(go);
    EXPECT_FALSE(ref);
    // Destroying the object also ends the references to components on its children.
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(Calls().empty());  // nothing torn down yet
    // The object stays in the scene's list until the end of the frame, though references to it
    // already read as null.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1u);

    Frame();
    EXPECT_EQ(CallsOf("OnDestroy"), (std::vector<std::string>{"victim.OnDestroy", "child.OnDestroy"}));
    // Objects waiting to be destroyed get no Update in their last frame.
    EXPECT_TRUE(CallsOf("Update").empty());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u);
    // Get returns null for a dead reference, while access through the arrow throws.
    EXPECT_THROW(ref->name(), eng::MissingReference);
}

// Counts before and after the access that throws, which shows that Update was entered but did not
// get past that line.
class ReadsDeadRef : public eng::Component {
public:
    void Update() override {
        ++updates;
        target->SetActive(true);  // throws: the target is gone
        ++passed;
    }
    Ref<GameObject> target;
    int updates = 0;
    int passed = 0;
};

TEST_F(EngineTest, DeadRefInUpdateCostsOneExceptionLineAndTheNextFrameRuns) {
    GameObject* doomed = GameObject::Create("doomed");
    auto* reader = GameObject::Create("reader")->AddComponent<ReadsDeadRef>();
    reader->target = doomed;
    // Gone before the first frame, so the very first Update already meets the dead reference.
    GameObject::DestroyImmediate(doomed);

    std::vector<std::string> exceptions;
    int token = eng::Log::AddListener([&](const std::string& text, const std::string& stack, eng::LogLevel level) {
        if (level == eng::LogLevel::Exception) exceptions.push_back(text);
        EXPECT_FALSE(stack.empty());
    });
    Frame();
    // Must hold before the entry is read below.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("MissingReference"), std::string::npos);
    EXPECT_NE(exceptions[0].find("Update"), std::string::npos);
    Frame();
    // The listener refers to a local vector, so it must be removed before the test returns.
    eng::Log::RemoveListener(token);
    EXPECT_EQ(reader->updates, 2);
    EXPECT_EQ(reader->passed, 0);
    EXPECT_EQ(exceptions.size(), 2u);
}

TEST_F(EngineTest, HandOversFromAnotherThreadArriveInOrderUnlessTheGameDrainsThem) {
    std::vector<int> got;
    std::thread worker([&] {
        eng::MainThreadQueue::Post([&] { got.push_back(1); });
        eng::MainThreadQueue::Post([&] { got.push_back(2); });
    });
    // Both posts are done before the frame runs. The posted functions run on this thread, so `got`
    // needs no lock.
    worker.join();
    Frame();
    EXPECT_EQ(got, (std::vector<int>{1, 2}));

    eng::Engine::SetGameDrainsMainThreadQueue(true);
    eng::MainThreadQueue::Post([&] { got.push_back(3); });
    Frame();
    // With the flag set a frame leaves the queue alone, so the third value arrives only with the
    // Drain below.
    EXPECT_EQ(got.size(), 2u);
    eng::MainThreadQueue::Drain();
    EXPECT_EQ(got.back(), 3);
}

// Components that wait inactive through many frames start on the first frame after they become active, however
// they become so: their object (or one above it) switched on, or the component itself enabled.
TEST_F(EngineTest, AComponentWaitingInactiveStartsTheFrameAfterItBecomesActive) {
    GameObject* holder = Spawn("holder");
    holder->SetActive(false);
    // Created below an object that is already off, so it is inactive from the start without being
    // switched off itself.
    Spawn("below", &holder->transform());
    GameObject* off = Spawn("off");
    // Here the object stays active and just the component is off, the other way to be kept
    // waiting.
    off->GetComponent<Probe>()->SetEnabled(false);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(CallsOf("Start").empty());
    Calls().clear();

    holder->SetActive(true);
    Frame();
    EXPECT_EQ(CallsOf("Start"), (std::vector<std::string>{"holder.Start", "below.Start"}));
    for (int i = 0; i < 5; ++i) Frame();
    Calls().clear();
    off->GetComponent<Probe>()->SetEnabled(true);
    Frame();
    // The record was cleared, so this also shows that the two started earlier do not start again.
    EXPECT_EQ(CallsOf("Start"), (std::vector<std::string>{"off.Start"}));
}

}  // namespace
}  // namespace enginetest
