// The draw list follows the scene as it changes during a frame: what is switched off in Update is gone from that
// frame's list, what comes back is in it again, and entries keep scene order after moves in the hierarchy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullBackend.h"
#include "tests/engine/support/HeadlessScreen.h"

namespace {

// Runs the action it is given in its Update, once.
class Script : public eng::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

class LiveDrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::StartHeadlessScreen();
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
        script = eng::GameObject::Create("Script")->AddComponent<Script>();
        for (const char* name : {"A", "B", "C"}) {
            auto* go = eng::GameObject::Create(name);
            go->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite::Placeholder(name);
            objects.push_back(go);
        }
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
    }

    // Runs one frame with `action` in Update and names what that frame's list draws.
    std::string FrameWith(std::function<void()> action) {
        script->action = std::move(action);
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        std::string names;
        for (const auto& entry : eng::Graphics::LastDrawList().Entries())
            names += dynamic_cast<const eng::Component*>(entry.drawable)->gameObject().name();
        return names;
    }

    Script* script = nullptr;
    std::vector<eng::GameObject*> objects;
};

TEST_F(LiveDrawListTest, WhatIsSwitchedOffInUpdateIsNotDrawnThatFrameAndComesBackWhenSwitchedOn) {
    eng::GameObject *a = objects[0], *b = objects[1], *c = objects[2];
    EXPECT_EQ(FrameWith(nullptr), "ABC");
    EXPECT_EQ(FrameWith([&] { b->SetActive(false); }), "AC");
    EXPECT_EQ(FrameWith(nullptr), "AC");
    EXPECT_EQ(FrameWith([&] { b->SetActive(true); }), "ABC");
    EXPECT_EQ(FrameWith([&] { a->GetComponent<eng::Renderer>()->SetEnabled(false); }), "BC");
    EXPECT_EQ(FrameWith([&] { a->GetComponent<eng::Renderer>()->SetEnabled(true); }), "ABC");
    // A parent switched off takes its children with it.
    EXPECT_EQ(FrameWith([&] { c->transform().SetParent(&a->transform()); }), "ACB");
    EXPECT_EQ(FrameWith([&] { a->SetActive(false); }), "B");
    EXPECT_EQ(FrameWith([&] { a->SetActive(true); }), "ACB");
    EXPECT_EQ(FrameWith([&] { eng::Object::Destroy(a->GetComponent<eng::Renderer>()); }), "CB");
    EXPECT_EQ(FrameWith([&] { a->AddComponent<eng::SpriteRenderer>(); }), "ACB");
    EXPECT_EQ(FrameWith([&] { b->transform().SetAsFirstSibling(); }), "BAC");
    EXPECT_EQ(FrameWith([&] { eng::Object::Destroy(a); }), "B");
}

}  // namespace
