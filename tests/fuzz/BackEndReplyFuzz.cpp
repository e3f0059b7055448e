// Whatever the back end answers to the login and the progress reports (both servers) reaches the handlers as the
// game's HTTP client decodes it; every post hears exactly one outcome.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/ReplayPoster.h"

namespace {

std::shared_ptr<fuzz::ReplayPoster>& Poster() {
    static std::shared_ptr<fuzz::ReplayPoster> poster = std::make_shared<fuzz::ReplayPoster>();
    return poster;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    game::ConfigTextSource::SetFolder(fuzz::FuzzGame::AssetsDir() / "Config");
    game::MainConfigMgr::Init();
    game::MainDataHandler::Instance().SetPoster(Poster());
    game::MainDataHandler::Instance().Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ReplayPoster& poster = *Poster();
    poster.reply = std::string(reinterpret_cast<const char*>(data), size);
    poster.posts = poster.outcomes = 0;
    game::UserDataHandler::Instance().TryLogin();
    game::MainDataHandler::Instance().ReportRemoteData(false);
    game::MainDataHandler::Instance().ReportRemoteData(true);
    if (poster.posts == 0 || poster.outcomes != poster.posts)
        fuzz::FuzzGame::Fail(std::to_string(poster.posts) + " posts, " + std::to_string(poster.outcomes) + " outcomes");
    return 0;
}
