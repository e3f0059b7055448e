// The language table, whatever its text, and every text the game asks of it in both languages, with and without
// placeholders filled in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/localisation/LanguageEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& language = game::LocalizationMgr::Instance();
    language.RealInit(text);
    // The keys the table names, as any caller could ask for them.
    std::vector<std::string> keys = {"", "showToast_AdPlayFail"};
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object())
        for (auto it = json.begin(); it != json.end() && keys.size() < 64; ++it) keys.push_back(it.key());
    const std::vector<std::string> fills = {"12", "{1}", ""};
    for (game::LanguageEnum choice : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        language.SetLanguage(choice);
        for (const std::string& key : keys) {
            game::LocalizationMgr::GetText(key);
            game::LocalizationMgr::GetText(key, fills);
            game::LocalizationMgr::GetTextStr(key);
        }
    }
    return 0;
}
