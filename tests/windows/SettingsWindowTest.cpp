/*
 * Opens the settings window and works its rows and the windows it leads to: language, feedback and
 * reset. Results are checked where they last, in the user data, the clipboard and the files on
 * disk, as well as in toasts and switch graphics. Changing the language and resetting the save
 * both act two seconds after the tap, so those tests add up the waited time and look on either
 * side of that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Clipboard.h"
#include "engine/ui/InputField.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/storage/StoreUtil.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/ui/settings/SettingWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::LanguageEnum;
using game::SettingWindow;
using game::UserDataHandler;
using game::WindowPrefabKeyEnum;

// Paths are given from the window's root, and windows opened from the settings are found by their
// place on the layer.
class SettingsTest : public windows_test::WindowTest {
protected:
    SettingWindow* OpenSettings() {
        auto* window = Open<SettingWindow>(WindowPrefabKeyEnum::mainSettingWindow);
        // ASSERT cannot be used in a function that returns a value, so this notes the failure and
        // the null still reaches the caller.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // False for a missing child as well as for one that is hidden by itself or by a parent.
    static bool Active(eng::Component& window, const std::string& path) {
        eng::GameObject* go = testutil::Child(window.gameObject(), path);
        return go && go->activeInHierarchy();
    }
    // Counts hidden windows too: with the settings hidden behind the language window it gives 2.
    static int OpenWindows() { return game::WindowMgr::instance->GetCurShowingWindowNum(); }
};

TEST_F(SettingsTest, TheIdIsShownAndCopiedAndTheSwitchesFollowTheSavedSettings) {
    SettingWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    const std::string id = UserDataHandler::Instance().GetUserId();
    // Without this, an empty label would match an empty id and the next check would pass for
    // nothing.
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(settings->userIdText->text, id);
    EXPECT_FALSE(Active(*settings, "Body/UserCenterBtn")) << "the desktop publisher has no user centre";

    ASSERT_TRUE(TapOn(*settings, "Body/Rows/UserIdRow/CopyBtn"));
    EXPECT_EQ(eng::Clipboard::GetText(), id);
    // The toast needs a few frames to appear after the tap.
    Seconds(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{game::LocalizationMgr::GetText("showToast_CopySuccess")});

    EXPECT_TRUE(Active(*settings, "Body/Rows/MusicSwitch/PointOn"));
    ASSERT_TRUE(TapOn(*settings, "Body/Rows/MusicSwitch"));
    // Both the stored setting and the graphics are checked, since either could change without the
    // other.
    EXPECT_FALSE(UserDataHandler::Instance().IsBgmOn());
    EXPECT_TRUE(Active(*settings, "Body/Rows/MusicSwitch/PointOff"));
    EXPECT_TRUE(Active(*settings, "Body/Rows/MusicSwitch/OffText"));
    EXPECT_TRUE(Active(*settings, "Body/Rows/SoundSwitch/PointOn")) << "only the music changed";

    ASSERT_TRUE(TapOn(*settings, "Body/Rows/SoundSwitch"));
    EXPECT_FALSE(UserDataHandler::Instance().IsEffectSoundOn());
    // A second tap turns the music back on while the sound stays off, which shows that each switch
    // flips its own setting.
    ASSERT_TRUE(TapOn(*settings, "Body/Rows/MusicSwitch"));
    EXPECT_TRUE(UserDataHandler::Instance().IsBgmOn());
    EXPECT_TRUE(Active(*settings, "Body/Rows/MusicSwitch/PointOn"));
}

TEST_F(SettingsTest, AnotherLanguageIsStoredAndQuitsTwoSecondsLaterEvenIfTheWindowGoes) {
    // Fixes the language in use, so that the Chinese button below is the one that should do
    // nothing, whatever the default is.
    UserDataHandler::Instance().SetCurLanguage(LanguageEnum::cn);
    SettingWindow* settings = OpenSettings();
    ASSERT_TRUE(TapOn(*settings, "Body/LanguageBtn"));
    Seconds(0.6f);
    EXPECT_FALSE(settings->gameObject().activeSelf()) << "hidden while the language window is open";
    ASSERT_EQ(OpenWindows(), 2);

    // Child 0 of the layer is the settings window, so the window opened from it is child 1.
    eng::GameObject* languageWindow = &game::WindowMgr::instance->layer1->GetChild(1)->gameObject();
    // Compares the start of the name only, and fails here if another window holds that place.
    ASSERT_EQ(languageWindow->name().rfind("LanguageSettingWindow", 0), 0u);
    eng::Component& language = *languageWindow->GetComponent<game::WindowBase>();

    ASSERT_TRUE(TapOn(language, "Body/SimpleChineseBtn"));
    Seconds(0.1f);
    EXPECT_TRUE(Toasts().empty()) << "the language in use: nothing";

    ASSERT_TRUE(TapOn(language, "Body/EnglishBtn"));
    EXPECT_EQ(game::LocalizationMgr::Instance().GetLanguage(), LanguageEnum::en);
    // Reads the file itself, because the language held in memory would look right even if nothing
    // had been saved.
    const auto saved = game::FileUtil::ReadFile(game::StoreUtil::LOCAL_STORAGE_PATH_PREFIX() /
                                                game::StoragePathConfig::USER_DATA_SAVE_PATH);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"curLanguage\":1"), std::string::npos);
    Seconds(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Please restart the game to make sure the language setting takes effect!"});

    ASSERT_TRUE(TapOn(language, "Body/CloseBtn"));
    Seconds(0.5f);
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "shown again when the language window goes";
    // About 0.6 s after the choice: too early to quit. The next 1.5 s bring it to 2.1 s, past the
    // two seconds. The language window is closed by then, so the delayed quit must not depend on
    // it.
    EXPECT_FALSE(eng::AppControl::IsQuitRequested());
    Seconds(1.5f);
    EXPECT_TRUE(eng::AppControl::IsQuitRequested());
}

TEST_F(SettingsTest, FeedbackIsSentAndTheFieldEmptied) {
    SettingWindow* settings = OpenSettings();
    ASSERT_TRUE(TapOn(*settings, "Body/CustomerServiceBtn"));
    Seconds(0.6f);
    eng::GameObject& window = game::WindowMgr::instance->layer1->GetChild(1)->gameObject();
    auto* field = testutil::Child(window, "Body/InputField")->GetComponent<eng::InputField>();
    field->SetText("The cable car is slow");
    ASSERT_TRUE(TapOn(*window.GetComponent<game::WindowBase>(), "Body/SummitBtn"));
    // Emptied during the tap itself, before any further waiting.
    EXPECT_EQ(field->text(), "");
    Seconds(0.1f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"success!"});
}

TEST_F(SettingsTest, AConfirmedResetDeletesTheSaveTwoSecondsLaterAndQuits) {
    SettingWindow* settings = OpenSettings();
    ASSERT_TRUE(TapOn(*settings, "Body/ResetDataBtn"));
    Seconds(0.6f);
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "the settings stay visible behind the confirmation";
    eng::GameObject& confirm = game::WindowMgr::instance->layer1->GetChild(1)->gameObject();
    ASSERT_TRUE(TapOn(*confirm.GetComponent<game::WindowBase>(), "Body/ConfirmBtn"));
    // Outlives the window, so its destruction can be checked after the frames below; the plain
    // reference must not be used then.
    eng::Ref<eng::GameObject> confirmRef(&confirm);
    Seconds(0.3f);
    EXPECT_FALSE(confirmRef) << "the confirmation closes at once";
    EXPECT_EQ(Toasts(), std::vector<std::string>{game::LocalizationMgr::GetText("showToast_ResetData")});

    const auto svr = game::StoreUtil::LOCAL_STORAGE_PATH_PREFIX() / game::StoragePathConfig::PREFIX;
    EXPECT_TRUE(std::filesystem::exists(svr));
    // 0.3 + 1.6 = 1.9 s since the tap, so the save must still be there. The 0.2 s after that
    // passes the two-second mark, where the folder goes and the quit is requested.
    Seconds(1.6f);
    EXPECT_TRUE(std::filesystem::exists(svr)) << "not before 2 s";
    Seconds(0.2f);
    EXPECT_TRUE(eng::AppControl::IsQuitRequested());
    EXPECT_FALSE(std::filesystem::exists(svr));
}

}  // namespace
