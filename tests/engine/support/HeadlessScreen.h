#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace enginetest {

// A quiet headless engine on a 750x1334 screen with the park camera (tag "MainCamera", z = -10, size 6.67, so one
// world unit is a hundred pixels).
inline eng::Camera* StartHeadlessScreen() {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::Screen::SetSize(750, 1334);
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 6.67f;
    return camera;
}

}  // namespace enginetest
