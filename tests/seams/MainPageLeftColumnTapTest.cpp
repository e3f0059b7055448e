#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowMgr.h"
#include "game/ui/AirplaneButton.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/GatherButton.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "support/UiTap.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::DynamicBubbleType;

// The button a player's tap on a side-column bubble is meant for.
eng::Button* ButtonOf(game::BubbleButtonBase& bubble) {
    if (auto* gather = dynamic_cast<game::GatherButton*>(&bubble)) return gather->btn.Get();
    if (auto* countdown = dynamic_cast<game::AirplaneButton*>(&bubble)) return countdown->focusAirplaneButton.Get();
    // The mark's button sits on the mark's own object.
    if (dynamic_cast<game::BadBehaviourExclamationMark*>(&bubble)) return bubble.GetComponent<eng::Button>();
    return nullptr;
}

bool MainTaskWindowOpen() {
    for (auto& shown : game::WindowMgr::instance->showingWindowList)
        if (shown && shown->GetComponent<game::MainTaskWindow>()) return true;
    return false;
}

class MainPageLeftColumnTapTest : public mainpage_test::MainPageTest {
protected:
    // A finger pressed and lifted at a point of the screen, through the event system.
    void TapAt(eng::Vector2 at) {
        eng::Input::PressTouch(1, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(1, at);
        RunFrames(2);
    }
};

struct LanguageCase {
    int language;
    const char* name;
};

class MainPageLeftColumnTapLanguages : public MainPageLeftColumnTapTest,
                                       public ::testing::WithParamInterface<LanguageCase> {};

// All four bubbles out (picture: snowfield-left-column-<lang>.png in the temp folder), the first one shown taking
// the top slot: a tap at each bubble's drawn centre reaches that
// bubble's own button and never the main-task button; a tap on the main-task button still opens its window.
TEST_P(MainPageLeftColumnTapLanguages, EverySlotAndTheTaskButtonTakeTheirOwnTaps) {
    BootPark(GetParam().language, true);
    auto* column = game::DynamicBubbleVessel::instance;
    auto* task = game::MainTaskButton::instance;
    ASSERT_NE(column, nullptr);
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(task->gameObject().activeInHierarchy());
    int taskTaps = 0;
    task->showMainTaskPageButton->onClick.AddListener([&taskTaps] { ++taskTaps; });

    const DynamicBubbleType topDown[] = {DynamicBubbleType::AirplaneBubble, DynamicBubbleType::ExclamationMarks,
                                         DynamicBubbleType::PublicityBubble, DynamicBubbleType::AirplaneButton};
    for (DynamicBubbleType type : topDown) column->SetBubbleOutView(type, false, false);
    RunFrames(2);
    const std::string picture =
        std::filesystem::temp_directory_path().string() + "/snowfield-left-column-" + GetParam().name + ".png";
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(picture));
    float lastY = 1e9f;
    for (DynamicBubbleType type : topDown) {
        const int kind = static_cast<int>(type);
        game::BubbleButtonBase* bubble = column->GetBubbleObjByType(type);
        ASSERT_NE(bubble, nullptr) << kind;
        eng::Button* button = ButtonOf(*bubble);
        ASSERT_NE(button, nullptr) << kind;
        int taps = 0;
        button->onClick.AddListener([&taps] { ++taps; });
        const int taskTapsBefore = taskTaps;
        const eng::Vector2 centre = testutil::ScreenCentre(bubble->body->gameObject());
        EXPECT_LT(centre.y, lastY) << "the bubbles stack from the top in the order shown";
        lastY = centre.y;
        TapAt(centre);
        EXPECT_EQ(taps, 1) << "bubble " << kind << " at (" << centre.x << ", " << centre.y << ")";
        EXPECT_EQ(taskTaps, taskTapsBefore) << "bubble " << kind << ": the tap landed on the main-task button";
        Seconds(0.5f);
    }
    EXPECT_FALSE(MainTaskWindowOpen());

    TapAt(testutil::ScreenCentre(task->showMainTaskPageButton->gameObject()));
    EXPECT_EQ(taskTaps, 1);
    Seconds(0.6f);
    EXPECT_TRUE(MainTaskWindowOpen());
}

INSTANTIATE_TEST_SUITE_P(Languages, MainPageLeftColumnTapLanguages,
                         ::testing::Values(LanguageCase{1, "en"}, LanguageCase{0, "cn"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
