#include <string>
#include <vector>

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskFinger.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "tests/bubbles/BubbleBootFixture.h"

namespace bubbles_test {
namespace {

// The main task "tap guest bubbles" (task 11) on the shipped main-task button and window.
class BubbleGoToTest : public BubbleBootTest {
protected:
    void SetUp() override {
        BubbleBootTest::SetUp();
        StopSpawning();
        game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
        game::MainTaskDataHandler::Instance().StartTask(11);
        ASSERT_NE(game::MainTaskButton::instance, nullptr);
        game::MainTaskButton::instance->UpdateShow();
    }
    // Opens the task window by its button and taps its go-to button.
    bool GoTo() {
        if (!TapUi(game::MainTaskButton::instance->gameObject(), "Clip/Body")) return false;
        Seconds(0.6f);
        eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
        if (!layer || layer->childCount() == 0) return false;
        auto* window = layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<game::MainTaskWindow>();
        return window && TapUi(window->gameObject(), "Body/GoToBtn");
    }
};

// With no bubble on screen the go-to only toasts; with one it moves the camera onto the bubble and points a finger
// at it, which goes at the player's tap on the bubble (the tap also collects the bubble and counts for the task).
TEST_F(BubbleGoToTest, TheGoToPointsAtABubbleOnScreenOrSaysThereIsNone) {
    ASSERT_TRUE(GoTo());
    Seconds(0.3f);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"No guest has a bubble right now"});
    Seconds(2);

    const eng::Vector3 away = ViewCentre() + eng::Vector3{3, 3, 0};
    game::Guest* guest = HeldGuest(away, game::GuestBubbleEnum::Word);
    game::GuestBubbleView* view = StartBubble(guest);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(GoTo());
    Seconds(3);
    const eng::Vector3 camera = eng::Camera::main()->transform().position();
    EXPECT_NEAR(camera.x, view->GetBubbleWorldPos().x, 0.3f) << "the camera moved onto the bubble";
    EXPECT_NEAR(camera.y, view->GetBubbleWorldPos().y, 0.3f);
    auto* finger = view->gameObject().GetComponentInChildren<game::MainTaskFinger>();
    ASSERT_NE(finger, nullptr) << "a finger on the bubble";
    const eng::Ref<game::MainTaskFinger> pointing(finger);
    const eng::Ref<game::GuestBubbleView> held(view);
    TapWorld(view->GetBubbleWorldPos());
    EXPECT_FALSE(held && held->gameObject().activeInHierarchy()) << "the tap collected the bubble";
    EXPECT_TRUE(!pointing || pointing->hasRemove) << "and took the finger away";
    EXPECT_EQ(clickBubbles, 1);
}

}  // namespace
}  // namespace bubbles_test
