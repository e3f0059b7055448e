// The six save files as a returning player's start-up reads them, whatever bytes they hold. An input is
// "<file stem>\n<file content>": the named file gets the content and the others are absent. Whatever loads must
// save again into a file that loads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/storage/JsonUtil.h"
#include "game/core/storage/StoreUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/RetainedDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/records/EveryDayStorageModel.h"
#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/ItemStorageModel.h"
#include "game/state/records/RetainedStorageModel.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/state/records/TutorialStorageModel.h"
#include "game/state/records/UserStorageModel.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/NamedInput.h"
#include "tests/fuzz/ReplayPoster.h"

namespace {

using game::StoragePathConfig;

struct SaveFile {
    std::string path;
    game::IDataHandler* handler;
    std::function<bool(const std::string&)> decodes;
};

template <class Model>
SaveFile Make(const char* path, game::IDataHandler& handler) {
    return {path, &handler, [](const std::string& text) { return game::JsonUtil::ToObject<Model>(text).has_value(); }};
}

const std::vector<SaveFile>& Files() {
    static const std::vector<SaveFile> files = {
        Make<game::UserStorageModel>(StoragePathConfig::USER_DATA_SAVE_PATH, game::UserDataHandler::Instance()),
        Make<game::ItemStorageModel>(StoragePathConfig::ITEM_DATA_SAVE_PATH, game::ItemDataHandler::Instance()),
        Make<game::GamePlayStorageModel>(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH,
                                         game::GamePlayDataHandler::Instance()),
        Make<game::TutorialStorageModel>(StoragePathConfig::TUTORIAL_DATA_SAVE_PATH,
                                         game::TutorialDataHandler::Instance()),
        Make<game::EveryDayStorageModel>(StoragePathConfig::EVERY_DAY_STORAGE_DATA_SAVE_PATH,
                                         game::EveryDayStorageDataHandler::Instance()),
        Make<game::RetainedStorageModel>(StoragePathConfig::RETAINED_DATA_SAVE_PATH,
                                         game::RetainedDataHandler::Instance()),
    };
    return files;
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    game::ConfigTextSource::SetFolder(fuzz::FuzzGame::AssetsDir() / "Config");
    game::MainConfigMgr::Init();
    // The login a user file's load sends goes unanswered.
    game::MainDataHandler::Instance().SetPoster(std::make_shared<fuzz::ReplayPoster>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto input = fuzz::NamedInput::Split(data, size);
    if (!input) return -1;
    const SaveFile* file = nullptr;
    for (const SaveFile& candidate : Files())
        if (Stem(candidate.path) == input->name) file = &candidate;
    if (!file) return -1;

    const std::filesystem::path folder = game::StoreUtil::GetFullPath("svr");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path full = game::StoreUtil::GetFullPath(file->path);
    if (!eng::Files::WriteAtomic(full, input->text, false)) fuzz::FuzzGame::Fail("cannot write " + full.string());

    file->handler->Init();
    file->handler->SaveLocalData();

    // What was loaded (or started afresh) is saved whole and loads again: nothing a damaged file held can make the
    // next start set its own save aside.
    auto saved = eng::Files::ReadText(full);
    if (!saved || !file->decodes(*saved)) fuzz::FuzzGame::Fail(Stem(file->path) + " saved a file it cannot load");
    return 0;
}
