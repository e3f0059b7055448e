// Lookups answered from each class's record: bases and interfaces are found, changes during a frame at once, and
// every class that has per-frame work gets it, however it declares it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// An interface that is not a component, placed second so its address differs from the component's.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
    int padding[3] = {};
};

class Plain : public eng::Component {};

class Greeting : public eng::Component, public Greeter {
public:
    std::string Greet() const override { return "hello from " + gameObject().name(); }
};

class Outline : public eng::SpriteRenderer {};

// Per-frame work declared privately, and inherited from a base.
class PrivateWorker : public eng::Component {
private:
    void Update() override { Calls().push_back(gameObject().name() + ".Update"); }
    void LateUpdate() override { Calls().push_back(gameObject().name() + ".LateUpdate"); }
};
class InheritedWorker : public PrivateWorker {};

// Adds and removes components on a target in its Update, checking the lookups right after.
class Changer : public eng::Component {
public:
    eng::GameObject* target = nullptr;
    std::vector<std::string> seen;
    void Update() override {
        auto* added = target->AddComponent<Greeting>();
        seen.push_back(target->GetComponent<Greeter>() == added ? "added found" : "added missed");
        eng::Object::Destroy(added);
        seen.push_back(target->GetComponent<Greeting>() == nullptr ? "destroyed gone" : "destroyed found");
        eng::Object::Destroy(target->GetComponent<Plain>());
        seen.push_back(target->GetComponents<eng::Component>().size() == 1 ? "only the transform" : "more");
    }
};

class ComponentLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        Calls().clear();
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
    }
    void TearDown() override { eng::Engine::Shutdown(); }
};

TEST_F(ComponentLookupTest, BasesAndInterfacesAreFoundAndOtherClassesAreNot) {
    auto* go = eng::GameObject::Create("Box");
    auto* plain = go->AddComponent<Plain>();
    auto* greeting = go->AddComponent<Greeting>();
    auto* outline = go->AddComponent<Outline>();
    // Twice: the first lookup learns the answer, the second uses it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Plain>(), plain);
        EXPECT_EQ(go->GetComponent<eng::Renderer>(), outline);
        EXPECT_EQ(go->GetComponent<eng::SpriteRenderer>(), outline);
        EXPECT_EQ(go->GetComponent<const Outline>(), outline);
        EXPECT_EQ(go->GetComponent<eng::Drawable>(), static_cast<eng::Drawable*>(outline));
        Greeter* greeter = go->GetComponent<Greeter>();
        ASSERT_EQ(greeter, static_cast<Greeter*>(greeting));
        EXPECT_EQ(greeter->Greet(), "hello from Box");
        EXPECT_EQ(go->GetComponent<eng::Transform>(), &go->transform());
        EXPECT_EQ(go->GetComponent<InheritedWorker>(), nullptr);
        EXPECT_EQ(go->GetComponents<eng::Component>().size(), 4u);
        EXPECT_EQ(go->GetComponents<eng::Renderer>(), std::vector<eng::Renderer*>{outline});
    }
    // A second object of a known class answers the same.
    auto* other = eng::GameObject::Create("Other", &go->transform());
    auto* secondGreeting = other->AddComponent<Greeting>();
    EXPECT_EQ(other->GetComponent<Greeter>(), static_cast<Greeter*>(secondGreeting));
    EXPECT_EQ(other->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Greeter>()->Greet(), "hello from Box");
    greeting->SetEnabled(false);
    eng::Object::DestroyImmediate(greeting);
    EXPECT_EQ(go->GetComponentInChildren<Greeter>()->Greet(), "hello from Other");
}

TEST_F(ComponentLookupTest, AComponentAddedOrRemovedDuringAFrameIsFoundOrMissedAtOnce) {
    auto* target = eng::GameObject::Create("Target");
    target->AddComponent<Plain>();
    auto* changer = eng::GameObject::Create("Changer")->AddComponent<Changer>();
    changer->target = target;
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    EXPECT_EQ(changer->seen, (std::vector<std::string>{"added found", "destroyed gone", "only the transform"}));
    EXPECT_EQ(target->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(target->GetComponents<eng::Component>().size(), 1u);
}

TEST_F(ComponentLookupTest, PrivateAndInheritedPerFrameWorkRunsInCreationOrder) {
    eng::GameObject::Create("First")->AddComponent<InheritedWorker>();
    eng::GameObject::Create("Idle")->AddComponent<Plain>();
    eng::GameObject::Create("Second")->AddComponent<PrivateWorker>();
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First.Update", "Second.Update", "First.LateUpdate", "Second.LateUpdate"}));
}

}  // namespace
