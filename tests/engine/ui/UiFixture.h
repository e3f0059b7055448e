#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/HeadlessScreen.h"

namespace uitest {

// Canvas-space values come back through the canvas's 0.01 scale, so they are compared within a rounding margin.
inline ::testing::AssertionResult Near(eng::Vector2 a, eng::Vector2 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// A 750x1334 headless screen, a park camera whose view is 750 by 1334 world hundredths, a screen-space canvas with
// a ray caster and an event system; one UI unit is one screen pixel.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        camera = enginetest::StartHeadlessScreen();
        canvas = MakeCanvas("Canvas", "UI", 0);
        events = eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    eng::Canvas* MakeCanvas(const std::string& name, const std::string& layer, int order, bool raycaster = true) {
        auto* go = eng::GameObject::CreateWith<eng::RectTransform>(name);
        auto* c = go->AddComponent<eng::Canvas>();
        c->sortingLayerName = layer;
        c->sortingOrder = order;
        if (raycaster) go->AddComponent<eng::GraphicRaycaster>();
        c->SyncToCamera();
        return c;
    }
    // A UI element centred at `at` (canvas units from the centre) of the given size.
    static eng::RectTransform* Element(const std::string& name, eng::Transform* parent, eng::Vector2 at,
                                       eng::Vector2 size) {
        auto* go = eng::GameObject::CreateWith<eng::RectTransform>(name, parent);
        auto* rt = static_cast<eng::RectTransform*>(&go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    static eng::Image* ImageAt(const std::string& name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
        return Element(name, parent, at, size)->gameObject().AddComponent<eng::Image>();
    }
    // Screen pixel of a canvas point (the screen's centre is the canvas's origin).
    static eng::Vector2 Screen(eng::Vector2 canvasPoint) { return {375 + canvasPoint.x, 667 + canvasPoint.y}; }

    // A finger's steps, each followed by the frame's input and UI steps.
    void Press(eng::Vector2 canvasPoint) { Step([&] { eng::Input::PressTouch(1, Screen(canvasPoint)); }); }
    void MoveTo(eng::Vector2 canvasPoint) { Step([&] { eng::Input::MoveTouch(1, Screen(canvasPoint)); }); }
    void Release(eng::Vector2 canvasPoint) { Step([&] { eng::Input::ReleaseTouch(1, Screen(canvasPoint)); }); }
    void Tap(eng::Vector2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
        Step([] {});
    }
    template <class F>
    void Step(F&& f) {
        f();
        eng::Input::Update();
        events->Process();
    }
    std::string TopHit(eng::Vector2 canvasPoint) const {
        auto hits = eng::EventSystem::RaycastAll(Screen(canvasPoint));
        return hits.empty() ? "" : hits.front().gameObject->name();
    }

    eng::Camera* camera = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::EventSystem* events = nullptr;
};

}  // namespace uitest
