/*
 * Boots the main page in English, picks Simplified Chinese by tapping through two settings
 * windows, and compares the main-task button's text before and after. The game is not restarted in
 * between, so the button has to refresh a text it already shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/AppControl.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/settings/SettingWindow.h"
#include "support/UiTap.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

class MainTaskLanguageSwitchTest : public mainpage_test::MainPageTest {
protected:
    // The quit request is static state outside the fixture, so it is cleared here or it could
    // outlast this test.
    void TearDown() override {
        eng::AppControl::ClearQuitRequest();
        MainPageTest::TearDown();
    }
    bool TapOn(eng::GameObject& window, const std::string& path) {
        return testutil::Tap(window, path, [this] { RunFrames(1); });
    }
    // Reads the live label at each call, so it needs the button that BootPark creates.
    static std::string TaskText() { return game::MainTaskButton::instance->taskDescText->text; }
};

// The returning player's task (raise the ticket office's ticket time to level 2) is described anew in the
// language the player picks in the settings, while the game still runs.
TEST_F(MainTaskLanguageSwitchTest, TheTaskDescriptionFollowsALanguagePickedInTheSettings) {
    BootPark(kEnglish);
    ASSERT_NE(game::MainTaskButton::instance, nullptr);
    EXPECT_EQ(TaskText(), "Upgrade Ticket time of the Ticket Office to level 2");

    game::WindowMgr::instance->ShowAsync<game::SettingWindow>(game::WindowPrefabKeyEnum::mainSettingWindow,
                                                              [](game::SettingWindow*) {});
    Seconds(0.6f);
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
    ASSERT_TRUE(TapOn(game::WindowMgr::instance->layer1->GetChild(0)->gameObject(), "Body/LanguageBtn"));
    Seconds(0.6f);
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 2);
    // The settings window stays open beneath the language window, so child 0 is the first and
    // child 1 the second, in line with the count of 2.
    eng::GameObject& languages = game::WindowMgr::instance->layer1->GetChild(1)->gameObject();
    ASSERT_TRUE(TapOn(languages, "Body/SimpleChineseBtn"));
    ASSERT_EQ(game::LocalizationMgr::Instance().GetLanguage(), game::LanguageEnum::cn);
    EXPECT_EQ(TaskText(), "将售票处的售票时长升到2级");
}

}  // namespace
