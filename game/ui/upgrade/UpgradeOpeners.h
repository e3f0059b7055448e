#pragma once
#include <functional>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/upgrade/WindowBottom.h"

namespace eng {
class Button;
}

namespace game {

class BuildingDetailWindow;
class DeviceConfig;
class DeviceDetailWindow;
class MainTaskFinger;
class UpgradeWindow;

// Opens the upgrade windows (first layer, not queued behind the main page, counted as open) and calls their
// Init; a second request for a window that is still loading is ignored. Also the go-tos of the main task and
// guest wish windows: open the target, then point a finger at the button to press.
class UpgradeOpeners {
public:
    static void OpenUpgradeWindow(std::function<void(UpgradeWindow&)> opened);
    static void OpenBuildingDetail(parkObjIdEnum buildingId, WindowBottom bottom,
                                   std::function<void(BuildingDetailWindow&)> opened);
    // The level record is found again by device and level when the window has loaded.
    static void OpenDeviceDetail(const DeviceConfig& device, WindowBottom bottom,
                                 std::function<void(DeviceDetailWindow&)> opened);

    // Installs the three go-tos into the main task's seam.
    static void InstallGoTos();
    // A pointing finger on the button, gone at its first tap or after `seconds` (0: kept until tapped).
    static void PointFingerAt(eng::Button* target, float seconds);
    // Where the fingers come from: a shown copy of the tutorial overlay's finger, wired at start-up; without it
    // a go-to points at nothing.
    using FingerMaker = std::function<MainTaskFinger*()>;
    static void SetFingerMaker(FingerMaker maker);
};

}  // namespace game
