#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/core/events/EventTypes.h"
#include "game/core/localisation/LanguageEnum.h"
#include "game/core/localisation/LocalizationJsonDataModel.h"

namespace game {

// The language table and the current language. Every text the player reads is a key looked up here.
class LocalizationMgr {
public:
    static LocalizationMgr& Instance();

    // Reads the built-in table "language" and takes the saved language. The table comes from
    // <assetsRoot>/Resources/language.json until the asset catalogue serves built-in texts.
    void Init(const std::filesystem::path& assetsRoot, LanguageEnum savedLanguage);
    // An unreadable table leaves the table empty (every lookup then fails softly) and start-up goes on.
    void RealInit(const std::string& jsonDataStr);

    // "???" with a warning when the key is empty, unknown, or has no text in the current language.
    std::string GetTextString(const std::string& key) const;
    // The same with every backslash-n pair turned into a line break.
    std::string GetTextStringInScript(const std::string& key) const;

    static std::string GetText(const std::string& key);
    // Placeholders {0}..{n} filled from strs in one pass; a placeholder without a value stays.
    static std::string GetText(const std::string& key, const std::vector<std::string>& strs);
    static std::string GetTextStr(const std::string& key);
    static std::string GetAdFailText();

    // key + "_" + the current language's name, the sprite that carries the writing in that language.
    std::string GetSpriteNameByKey(const std::string& key) const;
    LanguageEnum GetLanguage() const { return curLanguage; }
    // Takes the language and raises languageChange, so bound texts and sprites redo themselves.
    void SetLanguage(LanguageEnum language);

    PlainEvent languageChange;

    static const char* LanguageName(LanguageEnum language);

private:
    std::map<std::string, LocalizationJsonDataModel> languageData;
    LanguageEnum curLanguage = LanguageEnum::en;
};

}  // namespace game
