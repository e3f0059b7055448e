/*
 * Turns keys into texts of the current language. Init loads the table and sets the language; after
 * that each lookup goes through GetTextString, and the other getters add line breaks, placeholders
 * or the shared instance on top. SetLanguage is the path that tells listeners to redo what they
 * show.
 */
#include "game/core/localisation/LocalizationMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/data/Files.h"
#include "game/core/storage/JsonUtil.h"
#include "game/core/util/StrUtil.h"

namespace game {

LocalizationMgr& LocalizationMgr::Instance() { return eng::SingletonInstance<LocalizationMgr>(); }

void LocalizationMgr::Init(const std::filesystem::path& assetsRoot, LanguageEnum savedLanguage) {
    RealInit(eng::Files::ReadText(assetsRoot / "Resources" / "language.json").value_or(""));
    // Set directly, without raising languageChange, so anything already showing text is not
    // refreshed by Init.
    curLanguage = savedLanguage;
}

void LocalizationMgr::RealInit(const std::string& jsonDataStr) {
    auto table = JsonUtil::ToObject<std::map<std::string, LocalizationJsonDataModel>>(jsonDataStr);
    if (!table) {
        eng::Log::Error("load language data error");
        // Drops the entries of an earlier load, so no old texts remain after a failed one.
        languageData.clear();
        return;
    }
    languageData = std::move(*table);
}

std::string LocalizationMgr::GetTextString(const std::string& key) const {
    auto it = languageData.find(key);
    const std::optional<std::string>* text = nullptr;
    if (it != languageData.end()) text = curLanguage == LanguageEnum::cn ? &it->second.cn : &it->second.en;
    if (!text || !*text) {
        eng::Log::Warning("GetTextString fail, key:" + key);
        return "???";
    }
    return **text;
}

std::string LocalizationMgr::GetTextStringInScript(const std::string& key) const {
    std::string text = GetTextString(key);
    // The search resumes just after the inserted break: in a, backslash, n, b the pair at 1
    // becomes one character and the search goes on at 2.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

std::string LocalizationMgr::GetText(const std::string& key) { return Instance().GetTextStringInScript(key); }

std::string LocalizationMgr::GetText(const std::string& key, const std::vector<std::string>& strs) {
    // Line breaks are converted before the values go in, so a backslash-n pair inside a value
    // stays as it is.
    return StrUtil::ReplacePlaceHolders(GetText(key), strs);
}

std::string LocalizationMgr::GetTextStr(const std::string& key) { return Instance().GetTextString(key); }

std::string LocalizationMgr::GetAdFailText() { return GetText("showToast_AdPlayFail"); }

std::string LocalizationMgr::GetSpriteNameByKey(const std::string& key) const {
    return key + "_" + LanguageName(curLanguage);
}

void LocalizationMgr::SetLanguage(LanguageEnum language) {
    // Must come before the raise, because listeners look up their texts during it.
    curLanguage = language;
    languageChange.Invoke();
}

const char* LocalizationMgr::LanguageName(LanguageEnum language) {
    return language == LanguageEnum::cn ? "cn" : "en";
}

}  // namespace game
