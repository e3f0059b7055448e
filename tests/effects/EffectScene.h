#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/LogCapture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/startup/GameTypes.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/EffectSeams.h"
#include "tests/effects/EffectMainPageStandIn.h"
#include "tests/effects/EffectParkStandIn.h"

namespace effecttest {

// The park as effects meet it, on the shipped effect templates: a 750x1334 screen with the park camera (one world
// unit a hundred pixels), the timer service, assets and pools, the window canvas, the main page's canvas and the
// effect service under a scene object. Frames are 1/45 s; `now` counts the seconds run.
class EffectScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 45.0f;
    // Two frames, the tolerance of every timing check.
    static constexpr float kTolerance = 2 * kStep + 1e-4f;

    void SetUp() override {
        eng::Registry::ResetAll();
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        // Effects on their own: the main page and the park answer through the stand-ins.
        pageStandIn = std::make_shared<game::EffectMainPageStandIn>();
        parkStandIn = std::make_shared<game::EffectParkStandIn>();
        game::EffectSeams::WireMainPage(pageStandIn);
        game::EffectSeams::WirePark(parkStandIn);
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 7;
        eng::Engine::Init(options);
        eng::Screen::SetSize(750, 1334);
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 6.67f;
        eng::GameObject* main = eng::GameObject::Create("MainMgr");
        time = main->AddComponent<game::TimeMgr>();
        assets = main->AddComponent<game::GameAssetsMgr>();
        pools = main->AddComponent<game::ObjPoolMgr>();
        windowObj = eng::GameObject::CreateWith<eng::RectTransform>("WindowMgr");
        windowObj->AddComponent<eng::Canvas>()->sortingLayerName = "UI";
        windows = windowObj->AddComponent<game::WindowMgr>();
        pageObj = eng::GameObject::CreateWith<eng::RectTransform>("MainPageCanvas");
        pageObj->AddComponent<eng::Canvas>()->sortingLayerName = "UI";
        gameScene = eng::GameObject::Create("GameScene");
        eng::GameObject* effectObj = eng::GameObject::Create("EffectMgr", &gameScene->transform());
        effects = effectObj->AddComponent<game::EffectMgr>();
        pageStandIn->SetRoot(&pageObj->transform());
        Frames(1);
        now = 0;
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            eng::Engine::RunFrame(kStep);
            now += kStep;
        }
    }
    // Runs frames until `seconds` more have passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // Runs frame by frame until `done` holds or `limit` seconds have passed; the time it held at.
    float RunUntil(const std::function<bool()>& done, float limit = 10) {
        for (float start = now; now - start < limit; Frames(1))
            if (done()) return now;
        return done() ? now : -1;
    }

    // An owner-free completion that records the time it ran at.
    game::EffectCallback Stamp(std::vector<float>& times) {
        return game::EffectCallback::Static("stamp", [this, &times] { times.push_back(now); });
    }
    game::EffectCallback Count(int& calls) {
        return game::EffectCallback::Static("count", [&calls] { ++calls; });
    }

    game::EffectPoolStat Pool(const std::string& key) const {
        for (const auto& stat : effects->PoolStats())
            if (stat.key == key) return stat;
        return {key, 0, 0};
    }
    game::EffectMainPageStandIn& page() const { return *pageStandIn; }
    game::EffectParkStandIn& park() const { return *parkStandIn; }

    // The objects named `name` under `parent`, depth first.
    static std::vector<eng::GameObject*> Named(eng::Transform& parent, const std::string& name) {
        std::vector<eng::GameObject*> found;
        for (size_t i = 0; i < parent.childCount(); ++i) {
            eng::Transform* child = parent.GetChild(i);
            if (child->gameObject().name() == name && !child->gameObject().isDestroyed())
                found.push_back(&child->gameObject());
            auto deeper = Named(*child, name);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
        return found;
    }

    testutil::LogCapture logs;
    eng::Camera* camera = nullptr;
    game::TimeMgr* time = nullptr;
    game::GameAssetsMgr* assets = nullptr;
    game::ObjPoolMgr* pools = nullptr;
    eng::GameObject* windowObj = nullptr;
    game::WindowMgr* windows = nullptr;
    eng::GameObject* pageObj = nullptr;
    std::shared_ptr<game::EffectMainPageStandIn> pageStandIn;
    std::shared_ptr<game::EffectParkStandIn> parkStandIn;
    eng::GameObject* gameScene = nullptr;
    game::EffectMgr* effects = nullptr;
    float now = 0;
};

}  // namespace effecttest
