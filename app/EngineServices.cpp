#include "app/EngineServices.h"

#include "engine/core/Engine.h"
#include "engine/device/AppControl.h"
#include "engine/net/HttpClient.h"

namespace app {

void EngineServices::Install(const eng::EngineOptions& options) {
    auto& http = eng::HttpClient::Instance();
    if (!options.backendUrl.empty()) http.SetBaseUrl(options.backendUrl);
    eng::Engine::AddHook(eng::FramePhase::Input, [] {
        eng::HttpClient::Instance().Update();
        if (eng::AppControl::IsQuitRequested()) eng::Engine::RequestQuit();
    });
    eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [] { eng::HttpClient::Instance().FlushSends(); });
}

void EngineServices::Shutdown() {
    // What a short run posted still reaches the back end.
    eng::HttpClient::Instance().Shutdown(2);
}

}  // namespace app
