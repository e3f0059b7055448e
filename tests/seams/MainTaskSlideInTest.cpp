#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/maintask/FlyTaskImg.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "support/UiTap.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::FlyTaskImg;

// The corners of an element on the screen: lower left, upper right.
struct ScreenBox {
    eng::Vector2 lo, hi;
};
ScreenBox BoxOf(eng::GameObject& element) {
    eng::Vector3 corners[4];
    static_cast<eng::RectTransform&>(element.transform()).GetWorldCorners(corners);
    const eng::Vector3 lo = eng::Camera::main()->WorldToScreenPoint(corners[0]);
    const eng::Vector3 hi = eng::Camera::main()->WorldToScreenPoint(corners[2]);
    return {{lo.x, lo.y}, {hi.x, hi.y}};
}

bool HitsBody(eng::Vector2 at, const eng::GameObject& body) {
    const auto hits = eng::EventSystem::RaycastAll(at);
    return !hits.empty() && hits.front().gameObject.Get() == &body;
}

class MainTaskSlideInTest : public mainpage_test::MainPageTest {};

// The flight that hands the first task over: the button's body waits out of sight (nothing of it drawn or tappable
// beside the side column) and slides in to rest exactly on its button, where a tap anywhere on it reaches it.
// Picture mid-slide: snowfield-main-task-slide.png in the temp folder.
TEST_F(MainTaskSlideInTest, TheBodySlidesInFromOutOfSightAndRestsOnItsButton) {
    BootPark(kEnglish, true);
    FlyTaskImg* image = FlyTaskImg::instance;
    game::MainTaskButton* task = game::MainTaskButton::instance;
    ASSERT_TRUE(image && task);
    eng::GameObject& button = task->gameObject();
    eng::GameObject& body = task->showMainTaskPageButton->gameObject();
    const ScreenBox place = BoxOf(button);

    image->SetFlyTaskImgToCenter(eng::Camera::main()->transform().position());
    RunFrames(1);
    const ScreenBox hidden = BoxOf(body);
    EXPECT_LE(hidden.hi.x, place.lo.x + 0.5f) << "the body waits left of its button";
    const eng::Vector2 middle{(place.lo.x + place.hi.x) / 2, (place.lo.y + place.hi.y) / 2};
    EXPECT_FALSE(HitsBody(middle, body)) << "the waiting body takes no tap";
    EXPECT_FALSE(HitsBody({place.lo.x - 20, middle.y}, body)) << "nor over the side column";

    image->SetFlyTaskToTargetPos([] {});
    Seconds(FlyTaskImg::kBodyDelay + FlyTaskImg::kBodySeconds / 2);
    ASSERT_TRUE(eng::Graphics::SaveScreenshot(std::filesystem::temp_directory_path().string() +
                                              "/snowfield-main-task-slide.png"));
    Seconds(FlyTaskImg::kBodySeconds);
    const ScreenBox rest = BoxOf(body);
    EXPECT_NEAR(rest.lo.x, place.lo.x, 0.5f);
    EXPECT_NEAR(rest.lo.y, place.lo.y, 0.5f);
    EXPECT_NEAR(rest.hi.x, place.hi.x, 0.5f);
    EXPECT_NEAR(rest.hi.y, place.hi.y, 0.5f);
    for (float fx : {0.1f, 0.5f, 0.9f})
        for (float fy : {0.15f, 0.5f, 0.85f}) {
            const eng::Vector2 at{place.lo.x + fx * (place.hi.x - place.lo.x), place.lo.y + fy * (place.hi.y - place.lo.y)};
            EXPECT_TRUE(HitsBody(at, body)) << "(" << at.x << ", " << at.y << ")";
        }
}

}  // namespace
