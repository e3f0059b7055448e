/*
 * Loads or creates the player's settings, makes sure a user id exists and reports a login to the
 * server. Init runs these in that order, because the login form carries the stored id. The audio
 * code reaches the music and sound switches through callbacks installed by the constructor.
 * Changing the language writes the user file at once, whereas toggling a switch changes memory
 * only and waits for a later save.
 */
#include "game/state/handlers/UserDataHandler.h"

#include "engine/core/Singleton.h"
#include "engine/device/SystemLanguage.h"
#include "game/core/audio/AudioSwitches.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/UrlConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LanguageUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/util/UuidUtil.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

UserDataHandler& UserDataHandler::Instance() {
    return eng::SingletonInstance<UserDataHandler>();
}

UserDataHandler::UserDataHandler() {
    // The callbacks capture nothing and look the handler up when called, so they read the current
    // settings, including those loaded after construction.
    AudioSwitches::Install({
        [] { return Instance().IsBgmOn(); },
        [] { return Instance().IsEffectSoundOn(); },
        [] { Instance().SwitchBgm(); },
        [] { Instance().SwitchSoundEffect(); },
    });
}

void UserDataHandler::LoadLocalData() {
    auto loaded = StoreUtil::Load<UserStorageModel>(StoragePathConfig::USER_DATA_SAVE_PATH);
    if (loaded)
        storage = std::move(*loaded);
    else
        FirstInit();
}

void UserDataHandler::SaveLocalData() {
    SaveFileWriter::Save(StoragePathConfig::USER_DATA_SAVE_PATH, storage);
}

// Discards all stored settings, including any user id, and picks the language from the device:
// Chinese systems get cn, all others en. Nothing is written here.
void UserDataHandler::FirstInit() {
    storage = UserStorageModel{};
    storage.curLanguage =
        LanguageUtil::IsSystemChinese() ? LanguageEnum::cn : LanguageEnum::en;
}

void UserDataHandler::TryLogin() {
    // A missing id and an empty one are treated alike. An existing id is kept, so later starts log
    // in as the same user.
    if (!storage.userId || storage.userId->empty()) {
        storage.userId = UuidUtil::GenNumUuId();
        LogUtil::Log("gen userId => " + *storage.userId);
        SaveLocalData();
    }
    Login();
}

void UserDataHandler::Login() {
    IFormPoster::FormFields fields{
        {"userId", GetUserId()}, {"channel", GameConfig::channel}, {"version", GameConfig::version}};
    // The outcome is only logged: no game state depends on it, and a failed login is not retried
    // here. The callback captures nothing, so it holds no reference to the local fields.
    MainDataHandler::Instance().GetPoster().Post(UrlConfig::AWS_LOGIN(), fields, [](const IFormPoster::Outcome& o) {
        if (o.success)
            LogUtil::Log("user -> 登录成功");
        else
            LogUtil::Log(
                StrUtil::ReplacePlaceHolders("fail, code is {0}, msg is {1}", {std::to_string(o.code), o.msg}));
    });
}

// Derived from the tutorial list, not from login history: it stays true over several starts until
// Newer1 is recorded, and needs the tutorial data to be loaded.
bool UserDataHandler::IsFirstLogin() const {
    return !TutorialDataHandler::Instance().CheckHasTutorialPass("Newer1");
}

void UserDataHandler::SetCurLanguage(LanguageEnum language) {
    // Stored and saved before the localisation manager is told, so code it runs that asks for the
    // current language already gets the new one.
    storage.curLanguage = language;
    SaveLocalData();
    LocalizationMgr::Instance().SetLanguage(language);
}

}  // namespace game
