#pragma once
#include <string>

#include "game/state/handlers/IDataHandler.h"
#include "game/state/records/UserStorageModel.h"

namespace game {

// The player's id and settings, and the login at every start.
class UserDataHandler : public IDataHandler {
public:
    UserStorageModel storage;

    static UserDataHandler& Instance();
    // Installs the music and sound switches of the saved settings into the sound manager's query.
    UserDataHandler();

    void Init() override {
        LoadLocalData();
        TryLogin();
    }
    void LoadLocalData() override;
    void SaveLocalData() override;
    void FirstInit();
    // Generates a numeric id when there is none (and writes the user file at once, so a run that ends before the
    // next full save keeps its id), then logs in.
    void TryLogin();
    void Login();

    bool IsFirstLogin() const;
    std::string GetUserId() const { return storage.userId.value_or(""); }
    int GetUserSeeTime() const { return storage.seeAdTime; }
    void AddUserSeeTime() { ++storage.seeAdTime; }
    void OnUserSeeOnceAd() { ++storage.seeAdTime; }
    bool SwitchBgm() { return storage.isBgmOn = !storage.isBgmOn; }
    bool SwitchSoundEffect() { return storage.isSoundEffectOn = !storage.isSoundEffectOn; }
    bool IsBgmOn() const { return storage.isBgmOn; }
    bool IsEffectSoundOn() const { return storage.isSoundEffectOn; }
    LanguageEnum GetCurLanguage() const { return storage.curLanguage; }
    // Stores the language and writes the user file alone.
    void SetCurLanguage(LanguageEnum language);
};

}  // namespace game
