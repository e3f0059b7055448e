#pragma once

#include "engine/core/EngineOptions.h"

namespace app {

// Plugs the engine's service modules into the frame loop after Engine::Init, and lets them finish their work
// before Engine::Shutdown.
class EngineServices {
public:
    static void Install(const eng::EngineOptions& options);
    static void Shutdown();
};

}  // namespace app
