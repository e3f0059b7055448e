// The language table, whatever its text, and every text the game asks of it in both languages, with and without
// placeholders filled in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/localisation/LanguageEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FuzzGame::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& language = game::LocalizationMgr::Instance();
    language.RealInit(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> fills = {"12", "{1}", ""};
    for (game::LanguageEnum choice : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        language.SetLanguage(choice);
        int asked = 0;
        for (const auto& [key, texts] : language.languageData) {
            if (++asked > 64) break;
            game::LocalizationMgr::GetText(key);
            game::LocalizationMgr::GetText(key, fills);
            game::LocalizationMgr::GetTextStr(key);
        }
    }
    return 0;
}
