#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/scene/GuestGridOptimize.h"
#include "tests/core/util/LogCapture.h"

namespace parktest {

// The park camera on a headless screen of the given size (aspect 0.5 by default), with the timer service and the
// culling grid, driven in frames of 1/45 s with the input step of the game.
class ParkCameraFixture : public ::testing::Test {
protected:
    void Start(int width = 500, int height = 1000) {
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::Screen::SetSize(width, height);
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::Input::Update(); });
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        root = eng::GameObject::Create("GameScene");
        game::GuestGridOptimize::Init(*root);
        auto* go = eng::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({0, 0, -10});
        go->AddComponent<eng::Camera>();
        camera = go->AddComponent<game::InputTargetCamera>();
        focus = go->AddComponent<game::CameraFocusMgr>();
        Frame();
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    void Frame() { eng::Engine::RunFrame(eng::Engine::kHeadlessStep); }
    eng::Vector3 Pos() const { return camera->transform().position(); }
    float Size() const { return camera->GetOrzSize(); }

    testutil::LogCapture logs;
    eng::GameObject* root = nullptr;
    game::InputTargetCamera* camera = nullptr;
    game::CameraFocusMgr* focus = nullptr;
};

}  // namespace parktest
