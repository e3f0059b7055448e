/*
 * Unlocks one zone through the upgrade window and follows the camera and the build effect until
 * the congratulation page shows. The expected position and zoom are worked out from the zone's
 * focus data before the tap, while the camera is still at rest. After the tap the test waits on
 * conditions with time limits, so the order is checked without fixed frame counts: camera moving,
 * build running, page open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/effects/ZoneUnlockEffect.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowAreaPage.h"
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::CameraFocusMgr;
using game::parkObjIdEnum;

constexpr int kBeginnerSlope = 10001;

// The zone's unlock build while it runs: the pooled effect whose hammer is out.
game::ZoneUnlockEffect* RunningBuild() {
    // Pooled effects can exist while idle, so both the effect and its hammer must be active;
    // hammerAnim is tested for null before it is used.
    for (game::ZoneUnlockEffect* build : eng::GameObject::FindObjectsOfType<game::ZoneUnlockEffect>())
        if (build->gameObject().activeInHierarchy() && build->hammerAnim &&
            build->hammerAnim->gameObject().activeInHierarchy())
            return build;
    return nullptr;
}

// Leaves z out, so the camera's depth does not count as distance.
float Distance2d(eng::Vector3 a, eng::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Serves as a RunUntil condition; the list may hold null entries, which are skipped.
bool Congratulated() {
    for (auto& shown : game::WindowMgr::instance->showingWindowList)
        if (shown && shown->GetComponent<game::CongratulateUnlockZoneWindow>()) return true;
    return false;
}

class UpgradeCameraTest : public upgrade_test::UpgradeTest {};

// The beginner slope unlocked by the player's taps in the upgrade window: the camera flies to the slope's focus
// row at the slope's own zoom, and the build plays at the slope's focus object once the camera is there.
TEST_F(UpgradeCameraTest, AZoneUnlockFliesTheCameraToTheZoneAndBuildsThere) {
    // The coins come before the window, because the tab it opens on depends on a zone being
    // unlockable.
    SetCoins(30);
    game::UpgradeWindow* window = nullptr;
    game::UpgradeOpeners::OpenUpgradeWindow([&window](game::UpgradeWindow& w) { window = &w; });
    Seconds(0.8f);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->CurrentTag(), 2) << "an unlockable zone opens the zone tab";
    game::UpgradeWindowAreaPageScrollerItem* row = window->GetAreaPage()->GetItemByZoneId(parkObjIdEnum(kBeginnerSlope));
    ASSERT_NE(row, nullptr);

    CameraFocusMgr* camera = CameraFocusMgr::instance;
    ASSERT_NE(camera, nullptr);
    const game::FocusItemData* focus = camera->GeFocusItemDataById(kBeginnerSlope);
    ASSERT_TRUE(focus && focus->obj);
    const eng::Vector3 zoneAt = focus->obj->transform().position();
    // The camera aims at the object plus its offset; z is 0 because only x and y are compared.
    const eng::Vector3 target{zoneAt.x + focus->offset.x, zoneAt.y + focus->offset.y, 0};
    const float zoneZoom = camera->GetOrzSizeByLevel(focus->orzSizeLevel);
    const eng::Vector3 before = camera->transform().position();
    // Without a gap of more than 1 unit, the arrival check further down could pass with a camera
    // that never moved.
    ASSERT_GT(Distance2d(before, target), 1) << "the slope starts out of the camera's centre";

    ASSERT_TRUE(TapRef(row->unlockButton));
    ASSERT_TRUE(game::ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum(kBeginnerSlope)));
    // Catching the camera in motion first makes the next check speak of the flight itself, not of
    // a frame before it.
    ASSERT_TRUE(RunUntil([camera] { return camera->isCameraMoving; }, 1)) << "the camera sets off for the slope";
    EXPECT_EQ(RunningBuild(), nullptr) << "the build waits for the camera";

    ASSERT_TRUE(RunUntil([] { return RunningBuild() != nullptr; }, 5));
    EXPECT_LT(Distance2d(camera->transform().position(), target), 0.01f);
    EXPECT_NEAR(camera->GetCurOrzSize(), zoneZoom, 0.01f);
    // Compared with zoneAt and not target, since the focus offset shifts the camera but not the
    // build.
    const eng::Vector3 builtAt = RunningBuild()->transform().position();
    EXPECT_LT(Distance2d(builtAt, zoneAt), 1e-3f) << "the build stands on the slope's focus object";

    EXPECT_TRUE(RunUntil(Congratulated, 8)) << "the build ends on the zone's congratulation page";
}

}  // namespace
