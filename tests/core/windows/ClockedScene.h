#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "tests/core/util/LogCapture.h"

namespace testutil {

// A headless scene with the timer service and the occupancy manager, driven by hand in 50 ms frames; `notes`
// gathers what happened, each entry stamped with the time it happened at.
class ClockedScene {
public:
    static constexpr float kStep = 0.05f;

    ClockedScene() {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 1;
        eng::Engine::Init(options);
        time = eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        game::MainPageOccupyMgr::Instance().Init();
    }
    ~ClockedScene() { eng::Engine::Shutdown(); }

    // Runs frames until `seconds` more have passed.
    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds / kStep + 0.5f); frames > 0; --frames) {
            elapsed += kStep;
            eng::Engine::RunFrame(kStep);
        }
    }
    void Note(const std::string& what) { notes.push_back(what); }
    std::function<void()> Noting(const std::string& what) {
        return [this, what] { Note(what); };
    }

    LogCapture logs;
    game::TimeMgr* time = nullptr;
    float elapsed = 0;
    std::vector<std::string> notes;
};

}  // namespace testutil
