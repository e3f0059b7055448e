/*
 * Plays a first start from an empty save to free play and checks after each stage what was saved,
 * paid and reported. The fixture boots the game, puts a recorder in place of the report service
 * and counts the end event; its helpers read the word on the overlay, find the lifted element and
 * turn both into taps. The test is one long sequence in which each stage starts from the state the
 * last one left, so coins, saved keys and reports add up. Steps wait for a given word before
 * tapping, because the tutorials advance on their own timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/guests/GuestGenMgr.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "game/ui/Plot.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/mascot/DeviceMascotHandFlushWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"
#include "support/UiTap.h"
#include "tests/tutorial/RecordingNeighbours.h"
#include "tests/tutorial/TutorialBootFixture.h"

namespace {

using Strings = std::vector<std::string>;

// A new player's first start on the shipped game, an empty data folder, played by taps only: the intro story, then
// "Newer1" to "Newer4" on the real park, main page and windows, until start-up goes on to free play.
class FirstStartChainTest : public tutorial_test::TutorialBootTest {
protected:
    // Boots with no passed keys and in English. The recorder and the listener go in once the scene
    // exists and before the first tutorial reports, which is why the expected lists at the end
    // begin with the very first "start" and "TutorialNewer1".
    void BootFresh() {
        SavePassed({}, game::LanguageEnum::en);
        Boot();
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        reports = std::make_shared<tutorial_test::RecordingReports>();
        game::TutorialSeams::Install<game::ITutorialReports>(reports);
        game::EventMgr::Instance().tutorialTotalEnd.AddListener(
            game::PlainEvent::Listener::Lambda(totalEnds, "count", [c = totalEnds] { ++*c; }));
    }

    // The passed keys as the save file on disk holds them.
    static Strings SavedKeys() {
        const auto text = game::FileUtil::ReadFile(game::FileUtil::PersistentDataPath() / "Storage" /
                                                   game::StoragePathConfig::TUTORIAL_DATA_SAVE_PATH);
        // A missing or unreadable file comes back as a marker string, not as an empty list, so it
        // can't pass for a save in which nothing has been completed.
        if (!text) return {"<no file>"};
        std::string body = *text;
        // These three bytes are the UTF-8 byte order mark; they are dropped so that the parser
        // gets plain JSON.
        if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
        // With exceptions off, bad JSON gives a discarded value, which fails the object test below
        // and ends in the unreadable marker.
        const nlohmann::json saved = nlohmann::json::parse(body, nullptr, false);
        Strings keys;
        if (saved.is_object() && saved.contains("passedTutorialKeyList"))
            for (const auto& k : saved["passedTutorialKeyList"]) keys.push_back(k.get<std::string>());
        else
            keys.push_back("<unreadable: " + body + ">");
        return keys;
    }

    static game::TutorialOverlay& Overlay() { return game::TutorialMgr::instance->Overlay(); }
    static std::string Word() {
        auto* box = Overlay().wordContainer.Get();
        // The label can keep its text while the box is hidden, so a hidden box counts as no word.
        return box->activeSelf() ? Overlay().wordText.Get()->text : "";
    }
    // Compares the shown word with the text for number n in the current language and returns false
    // if it hasn't appeared within the given game seconds.
    bool WaitForWord(int n, double seconds = 30) {
        const std::string text = game::LocalizationMgr::GetText("tutorialNewer_word" + std::to_string(n));
        return RunUntil([&] { return Word() == text; }, seconds);
    }
    static double Coins() {
        return game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::COIN).num.GetDoubleValue();
    }
    static bool Spawning() { return game::GuestGenMgr::instance->_canGenGuest; }

    void TapOn(eng::GameObject& element, const std::string& path = "") {
        ASSERT_TRUE(testutil::Tap(element, path, [this] { RunFrames(1); })) << path;
    }
    // Gives the one element the overlay holds above its mask. Fetch it afresh at each step, as the
    // next word may lift another element or none.
    eng::GameObject& Lifted() {
        eng::Transform& container = Overlay().fixSortingOrderUIContainer.Get()->transform();
        EXPECT_EQ(container.childCount(), 1u);
        return container.GetChild(0)->gameObject();
    }
    void TapMascot() {
        const eng::Vector3 at = game::DeviceMascot::instance->transform().position();
        // Aims 0.7 world units above the mascot's position. The screen point is worked out anew
        // for each tap, so it follows the camera.
        const eng::Vector3 screen = eng::Camera::main()->WorldToScreenPoint({at.x, at.y + 0.7f, 0});
        TapAt({screen.x, screen.y});
    }
    template <class W>
    static W* Showing() {
        for (W* w : eng::GameObject::FindObjectsOfType<W>()) return w;
        return nullptr;
    }
    // The top counted window closed by a tap on its close mask or close button.
    void CloseTopWindowByTap() {
        game::WindowMgr& windows = *game::WindowMgr::instance;
        ASSERT_GT(windows.GetCurShowingWindowNum(), 0);
        eng::GameObject* top = windows.showingWindowList.back().Get();
        ASSERT_NE(top, nullptr);
        // Windows name their close controls differently, so the paths are tried in order and the
        // first one present is tapped. The second that follows lets the window leave the list
        // before the caller counts again.
        for (const char* path : {"MaskCloseButton", "Top/CloseButton", "Body/CloseBtn", "CloseMask"})
            if (testutil::Child(*top, path)) {
                TapOn(*top, path);
                Seconds(1);
                return;
            }
        FAIL() << "no close control on " << top->name();
    }

    std::shared_ptr<tutorial_test::RecordingReports> reports;
    // The listener holds its own share of this counter, so it stays valid however long the
    // listener lives.
    std::shared_ptr<int> totalEnds = std::make_shared<int>(0);
};

TEST_F(FirstStartChainTest, TheStoryThenNewer1To4ByTapsAndStartUpGoesOn) {
    BootFresh();
    // The story first; the first word waits under it until it ends by itself.
    ASSERT_TRUE(WaitForWord(1, 10));
    EXPECT_NE(Find("action queue: intro story and first tutorial"), std::string::npos);
    EXPECT_FALSE(eng::GameObject::FindObjectsOfType<game::Plot>().empty());
    // Outlasts the story without a tap, so the first word must still be waiting and the save must
    // still be empty.
    Seconds(45);
    EXPECT_EQ(SavedKeys(), Strings{}) << "nothing passed while the story runs";
    EXPECT_FALSE(Spawning());

    // Newer1: five words, each dismissed by a tap, while the guest's visit runs.
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(WaitForWord(n)) << n;
        TapScreenCentre();
    }
    EXPECT_EQ(SavedKeys(), Strings{"Newer1"});
    EXPECT_NEAR(Coins(), 9.6, 1e-6);

    // Newer2: the upgrade button, the zone tab, the beginner slope's unlock, then the windows closed.
    ASSERT_TRUE(WaitForWord(6, 5));
    TapOn(Lifted());
    Seconds(1);
    ASSERT_TRUE(WaitForWord(7, 5));
    TapOn(Lifted());
    Seconds(0.5f);
    // The tap on the zone tab brings a gift of 30: 9.6 + 30 = 39.6, enough for the unlock that
    // follows.
    EXPECT_NEAR(Coins(), 39.6, 1e-6);
    ASSERT_TRUE(WaitForWord(8, 5));
    TapOn(Lifted());
    EXPECT_NEAR(Coins(), 39.6 - 30, 1e-6) << "the slope's unlock price";
    ASSERT_TRUE(RunUntil([] { return Showing<game::CongratulateUnlockZoneWindow>() != nullptr; }, 10));
    // More than one window may be open after the unlock, and "Newer2" is saved once the last of
    // them has closed.
    Seconds(1);
    while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) CloseTopWindowByTap();
    EXPECT_EQ(SavedKeys(), (Strings{"Newer1", "Newer2"}));

    // Newer3: two words, the upgrade button, the belt's cell, its buy button, the last word.
    ASSERT_TRUE(WaitForWord(9, 5));
    EXPECT_FALSE(Spawning());
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(10, 5));
    TapScreenCentre();
    TapOn(Lifted());
    Seconds(1);
    auto* cell = Lifted().GetComponent<game::UpgradeWindowDevicePageScrollerItemSubItem>();
    ASSERT_NE(cell, nullptr);
    // The whole cell is lifted, but the tap has to land on the detail button inside it.
    TapOn(cell->showDetailButton.Get()->gameObject());
    Seconds(1);
    auto* detail = Showing<game::DeviceDetailWindow>();
    ASSERT_NE(detail, nullptr);
    TapOn(detail->upgradeButton.Get()->gameObject());
    EXPECT_TRUE(game::DeviceDataHandler::Instance().IsDeviceUnlock(static_cast<game::parkObjIdEnum>(34120)));
    // 9.6 coins are left after the slope; the gift of 168 makes 177.6 and the belt's 100 leaves
    // 77.6.
    EXPECT_NEAR(Coins(), 39.6 - 30 + 168 - 100, 1e-6) << "the gift buys the belt";
    ASSERT_TRUE(WaitForWord(11, 5));
    TapScreenCentre();
    EXPECT_EQ(SavedKeys(), (Strings{"Newer1", "Newer2", "Newer3"}));

    // Newer4: three mascot taps, the free refill, the task picture, the main-task window, the last word.
    ASSERT_TRUE(WaitForWord(12, 10));
    EXPECT_FALSE(Spawning());
    for (int i = 0; i < 3; ++i) TapMascot();
    ASSERT_TRUE(WaitForWord(14, 2));
    TapScreenCentre();
    ASSERT_TRUE(RunUntil([] { return Showing<game::DeviceMascotHandFlushWindow>() != nullptr; }, 2));
    Seconds(0.6f);
    TapOn(Showing<game::DeviceMascotHandFlushWindow>()->freeBtn->gameObject());
    ASSERT_TRUE(WaitForWord(15, 2));
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(16, 2));
    TapScreenCentre();
    ASSERT_TRUE(WaitForWord(17, 4));
    EXPECT_FALSE(Spawning());
    // This button is tapped through its own instance, not through the overlay's lifted element.
    TapOn(game::MainTaskButton::instance->showMainTaskPageButton->gameObject());
    Seconds(1);
    ASSERT_NE(Showing<game::MainTaskWindow>(), nullptr);
    CloseTopWindowByTap();
    ASSERT_TRUE(WaitForWord(18, 2));
    EXPECT_EQ(Find("action queue: pending feature tutorial"), std::string::npos) << "start-up waits for the chain";
    TapScreenCentre();

    EXPECT_EQ(SavedKeys(), (Strings{"Newer1", "Newer2", "Newer3", "Newer4"}));
    EXPECT_TRUE(Spawning());
    EXPECT_EQ(*totalEnds, 1);
    EXPECT_NE(Find("action queue: pending feature tutorial"), std::string::npos);
    EXPECT_NE(Find("action queue: offline profit"), std::string::npos);
    // Each completion is followed by the next tutorial's "start"; after the fourth there is none,
    // because the chain ends there.
    EXPECT_EQ(reports->sdk, (Strings{"start", "complete 1 Newer1", "start", "complete 2 Newer2", "start", "complete 3 Newer3",
                                     "start", "complete 4 Newer4"}));
    Strings steps;
    // Other events may be recorded in between, so the step events are picked out by prefix; they
    // must then run from 1 to 22 with no gap, repeat or swap.
    for (const std::string& e : reports->events)
        if (e.rfind("TutorialNewer", 0) == 0) steps.push_back(e);
    Strings expected;
    for (int n = 1; n <= 22; ++n) expected.push_back("TutorialNewer" + std::to_string(n));
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(game::TutorialMgr::instance->isInHardTutorial);
    // Free play runs on for a while to show that the end event isn't raised a second time.
    Seconds(20);
    EXPECT_EQ(*totalEnds, 1);
}

}  // namespace
