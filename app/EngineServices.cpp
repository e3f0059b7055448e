#include "app/EngineServices.h"

#include "engine/bridge/RewardedAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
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
    // A run on simulated time gives the ads stand-in's delays in simulated seconds too.
    if (options.clockFollowsSimulation) {
        eng::RewardedAds::Instance().FollowClock(eng::Time::unscaledTime);
        eng::Engine::AddHook(eng::FramePhase::Input,
                             [] { eng::RewardedAds::Instance().AdvanceClock(eng::Time::unscaledTime); });
    }
}

void EngineServices::Shutdown() {
    // What a short run posted still reaches the back end.
    eng::HttpClient::Instance().Shutdown(2);
}

}  // namespace app
