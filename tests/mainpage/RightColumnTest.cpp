#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/SchoolGuestBubble.h"
#include "game/ui/StarBubble.h"
#include "support/UiTap.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

// The right side of the returning player's main page with the star and school-bus bubbles shown and the function
// buttons' group opened by the player: nothing of a bubble lies under the group, every part of each bubble takes
// the player's tap, and the group's top button still takes its own. Pictures: snowfield-rightcolumn-<case>.png in
// the temp folder.
class RightColumnFixture : public mainpage_test::MainPageTest {
protected:
    struct ScreenRect {
        eng::Vector2 low;
        eng::Vector2 high;
    };
    // Where an interface element is drawn on the screen (pixels, origin bottom-left).
    static ScreenRect OnScreen(eng::GameObject& element) {
        eng::Vector3 corners[4];
        static_cast<eng::RectTransform&>(element.transform()).GetWorldCorners(corners);
        const eng::Vector3 low = eng::Camera::main()->WorldToScreenPoint(corners[0]);
        const eng::Vector3 high = eng::Camera::main()->WorldToScreenPoint(corners[2]);
        return {{low.x, low.y}, {high.x, high.y}};
    }
};

// The returning player's group (materials, hunt, cards and settings above the orders), and the tallest one, with the
// sculpture zone's book as well.
class RightColumnTest : public RightColumnFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RightColumnTest, TheBubblesStayClearOfTheOpenedFunctionGroup) {
    BootPark(kEnglish, true);
    auto* group = game::RightBottomButtonMgr::instance;
    ASSERT_NE(group, nullptr);
    if (GetParam()) {
        game::ZoneDataHandler::Instance().GetZoneStorage(game::parkObjIdEnum::SnowSculptureZone, true)->isUnlock = true;
        group->UpdateShow();
    }
    ASSERT_EQ(group->UpperButtonCount(), GetParam() ? 5 : 4);
    game::StarBubble::instance->ShowBubble();
    game::SchoolGuestBubble::instance->ShowBubble();
    Tap(group->moreFunctionButton.Get()->gameObject());
    Seconds(0.8f);
    ASSERT_TRUE(group->IsShowMoreButton());
    const std::string picture = std::string("snowfield-rightcolumn-") + (GetParam() ? "book" : "returning") + ".png";
    EXPECT_TRUE(eng::Graphics::SaveScreenshot((std::filesystem::temp_directory_path() / picture).string()));

    struct Target {
        const char* name;
        eng::Button* button;
        int taps = 0;
    };
    std::vector<Target> targets = {
        {"star bubble", game::StarBubble::instance->openWindowButton.Get()},
        {"school-bus bubble", game::SchoolGuestBubble::instance->openWindowButton.Get()},
        {"settings", group->GetBtnByType(game::RightBottomButtonType::Setting)->GetComponent<eng::Button>()},
    };
    for (Target& t : targets) {
        ASSERT_NE(t.button, nullptr) << t.name;
        // Counted only: the bubbles' own actions would open their windows over the page.
        t.button->onClick.persistent.clear();
        t.button->onClick.RemoveAllListeners();
        t.button->onClick.AddListener([&t] { ++t.taps; });
    }
    // Nothing of a bubble lies under the group's drawn back.
    const ScreenRect back = OnScreen(group->upperPartBottomImg.Get()->gameObject());
    for (int i = 0; i < 2; ++i) {
        const ScreenRect bubble = OnScreen(targets[i].button->gameObject());
        EXPECT_TRUE(bubble.low.y >= back.high.y || bubble.high.x <= back.low.x || bubble.low.x >= back.high.x)
            << targets[i].name << " bottom " << bubble.low.y << " under the group's top " << back.high.y;
    }

    // The centre and the middle of each quarter towards the four edges: the bubbles pulse, so their rims are left
    // out.
    const std::vector<eng::Vector2> points = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
    for (Target& t : targets) {
        const auto [low, high] = OnScreen(t.button->gameObject());
        for (const eng::Vector2 p : points) {
            const int before = t.taps;
            const eng::Vector2 at{low.x + (high.x - low.x) * p.x, low.y + (high.y - low.y) * p.y};
            eng::Input::PressTouch(1, at);
            RunFrames(1);
            eng::Input::ReleaseTouch(1, at);
            RunFrames(2);
            EXPECT_EQ(t.taps, before + 1) << t.name << " at " << p.x << ", " << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, RightColumnTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithTheBook" : "Returning");
                         });

}  // namespace
