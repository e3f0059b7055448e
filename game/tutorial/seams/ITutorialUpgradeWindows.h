#pragma once
#include "game/core/util/parkObjIdEnum.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One device cell of the upgrade window's device page.
struct TutorialDeviceCell {
    eng::GameObject* cell = nullptr;
    eng::Button* showDetailButton = nullptr;
    eng::Text* valueText = nullptr;
};

// What the first-start tutorials use of the upgrade button, the upgrade window and the device detail window.
class ITutorialUpgradeWindows {
public:
    virtual ~ITutorialUpgradeWindows() = default;
    // The main page's upgrade button; null when the page has none.
    virtual eng::Button* UpgradeButton() = 0;
    virtual bool IsUpgradeWindow(eng::GameObject& window) = 0;
    // The first cell of the device's group on the device page, scrolled into view; empty when there is none.
    virtual TutorialDeviceCell FirstDeviceCellAndScroll(eng::GameObject& upgradeWindow, parkObjIdEnum deviceId) = 0;
    virtual bool IsDeviceDetailWindow(eng::GameObject& window) = 0;
    // The detail window's buy button; null when it has none.
    virtual eng::Button* DetailUpgradeButton(eng::GameObject& detailWindow) = 0;
    // The upgrade window's tab of the zone page; null when there is none.
    virtual eng::Button* GetSelectZoneTagBtnForTutorial(eng::GameObject& upgradeWindow) = 0;
    // The unlock button of the beginner slope's row on the zone page; null when there is none.
    virtual eng::Button* GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject& upgradeWindow) = 0;
    virtual bool IsZoneCongratulationWindow(eng::GameObject& window) = 0;
};

}  // namespace game
