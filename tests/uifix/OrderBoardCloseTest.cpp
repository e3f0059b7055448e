#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "game/park/camera/InputTargetCamera.h"
#include "tests/orders/BootedOrdersTest.h"

namespace uifix_test {
namespace {

using game::OrderSystemWindow;

// The order board unlocked with zone 1's materials, opened by the player's tap on the order office in the park.
class OrderBoardCloseTest : public orders_test::BootedOrdersTest {
protected:
    void SetUp() override {
        BootedOrdersTest::SetUp();
        OpenZoneOne(200);
        game::EventMgr::Instance().expChange.Invoke();
        ASSERT_TRUE(Orders().IsUnlockOrderSystem());
        // The new order button is shown first (its effect holds the screen meanwhile).
        RunFrames(45 * 3);
        ASSERT_TRUE(RunUntil([] { return !eng::EventSystem::IsPointOverUI({375, 600}); }, 20));
    }
    void TapScreen(eng::Vector2 at) {
        eng::Input::PressTouch(1, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(1, at);
        RunFrames(2);
    }
    OrderSystemWindow* OpenFromTheOffice() {
        game::OrderSystemZone* office = game::OrderSystemZone::instance;
        if (!office) return nullptr;
        game::InputTargetCamera::instance->SetPos(office->transform().position());
        RunFrames(2);
        const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(office->transform().position());
        // A board closed by its mask holds the screen while the camera goes back to the office.
        RunUntil([&] { return !eng::EventSystem::IsPointOverUI({at.x, at.y}); }, 6);
        TapScreen({at.x, at.y});
        RunFrames(40);
        auto boards = eng::GameObject::FindObjectsOfType<OrderSystemWindow>();
        return boards.size() == 1 ? boards.front() : nullptr;
    }
};

// Opened by a tap on the office in the park, the board closes at a tap outside it (on its dimming mask, above it
// and beside it), in either language.
TEST_F(OrderBoardCloseTest, ATapOutsideTheBoardOpenedFromTheOfficeClosesIt) {
    const struct {
        game::LanguageEnum language;
        const char* name;
        eng::Vector2 outside;
    } cases[] = {{game::LanguageEnum::cn, "cn", {375, 1334 - 30}}, {game::LanguageEnum::en, "en", {6, 500}}};
    for (const auto& c : cases) {
        SetLanguage(c.language);
        OrderSystemWindow* board = OpenFromTheOffice();
        ASSERT_NE(board, nullptr) << c.name;
        Screenshot(std::string("board-from-office-") + c.name);
        TapScreen(c.outside);
        RunFrames(40);
        EXPECT_TRUE(eng::GameObject::FindObjectsOfType<OrderSystemWindow>().empty())
            << c.name << ": the tap at " << c.outside.x << ", " << c.outside.y << " closes the board";
    }
}

}  // namespace
}  // namespace uifix_test
