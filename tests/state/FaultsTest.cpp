/*
 * Checks what reaches the disk when the game does not follow the plain path of start, play and
 * full save. Each test starts the game, changes state through a handler, and then looks at the
 * save files or at the state after a restart. The fixture's start and restart stand for two runs
 * that share only those files.
 */
#include "game/core/config/GameConfig.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;
namespace fs = std::filesystem;

using FaultsTest = StateTest;

TEST_F(FaultsTest, ProgressSinceTheLastSavedChangeIsKeptByTheQuitSave) {
    Start();
    MainDataHandler::SaveLocalData();
    // The coins come after the full save, so that file cannot hold them and only the quit save can
    // bring them over.
    ItemDataHandler::Instance().GainItem(BigNumItemData::COIN, 777);
    MainDataHandler::SaveOnQuitOrBackground();
    Restart();
    EXPECT_TRUE(ItemDataHandler::Instance().GetOwnCoin() == 777);
}

TEST_F(FaultsTest, ANewUserIdIsSavedAtOnceAndSentAgainAtTheNextStart) {
    Start();
    std::string id = UserDataHandler::Instance().GetUserId();
    Restart();  // no full save in between
    EXPECT_EQ(UserDataHandler::Instance().GetUserId(), id);
    // The user id is the first field of the login form, hence index 0.
    EXPECT_EQ(poster_->sent.at(0).fields.at(0).second, id);
}

TEST_F(FaultsTest, NothingWrittenAfterADataResetBringsTheFilesBack) {
    Start();
    MainDataHandler::SaveLocalData();
    MainDataHandler::Instance().DeleteAllData();
    EXPECT_FALSE(fs::exists(SavePath(StoragePathConfig::PREFIX)));
    // The handlers still hold their data in memory. These four calls go through different save
    // routes: a list spend, which passes even when empty, a setting, the daily store and the quit
    // save.
    ItemDataHandler::Instance().SpendItem(std::vector<BigNumItemData>{});
    UserDataHandler::Instance().SetCurLanguage(LanguageEnum::cn);
    EveryDayStorageDataHandler::Instance().SaveLocalData();
    MainDataHandler::SaveOnQuitOrBackground();
    EXPECT_FALSE(fs::exists(SavePath(StoragePathConfig::PREFIX)));
}

TEST_F(FaultsTest, TheDeveloperGrantsDoNothingInTheProductionBuild) {
    ASSERT_TRUE(GameConfig::IsProd());
    Start();
    auto before = ItemDataHandler::Instance().storage.ownItems.size();
    GamePlayDataHandler::Instance().GetAllItem9999();
    GamePlayDataHandler::Instance().UnlockAllParkObj();
    EXPECT_EQ(ItemDataHandler::Instance().storage.ownItems.size(), before);
    EXPECT_FALSE(GamePlayDataHandler::Instance().CheckIsParkObjUnlock(10001));
}

TEST_F(FaultsTest, ChangingTheLanguageWritesOnlyTheUserFile) {
    Start();
    UserDataHandler::Instance().SetCurLanguage(LanguageEnum::cn);
    EXPECT_NE(ReadBytes(StoragePathConfig::USER_DATA_SAVE_PATH).find("\"curLanguage\":0"), std::string::npos);
    // The missing park file shows that no full save ran.
    EXPECT_FALSE(fs::exists(SavePath(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH)));
    UserDataHandler::Instance().SwitchBgm();
    EXPECT_NE(ReadBytes(StoragePathConfig::USER_DATA_SAVE_PATH).find("\"isBgmOn\":true"), std::string::npos);
}

}  // namespace
