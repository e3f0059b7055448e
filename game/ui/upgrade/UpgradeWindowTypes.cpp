/*
 * Enters the upgrade interface's component types in the engine's type registry under string names,
 * then installs the go-tos. It keeps no state of its own; a single call does all the work. Types
 * without an include of their own here, such as the device page's rows and cells, are reached
 * through the headers that are included.
 */
#include "game/ui/upgrade/UpgradeWindowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/ConvenientUpgradeDialog.h"
#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"
#include "game/ui/upgrade/QuickUpdateCanvasBottomImage.h"
#include "game/ui/upgrade/QuickUpdateCanvasBuildingGameObject.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowBuildingPage.h"

namespace game {

void RegisterUpgradeWindowTypes() {
    // Each name is typed by hand and equals the class name. Renaming a class doesn't change its
    // string, so the two must be kept in step.
    eng::TypeRegistry::Register<UpgradeWindow>("UpgradeWindow");
    eng::TypeRegistry::Register<UpgradeWindowAreaPage>("UpgradeWindowAreaPage");
    eng::TypeRegistry::Register<UpgradeWindowAreaPageScrollerItem>("UpgradeWindowAreaPageScrollerItem");
    eng::TypeRegistry::Register<UpgradeWindowBuildingPage>("UpgradeWindowBuildingPage");
    eng::TypeRegistry::Register<UpgradeWindowBuildingPageScrollerItem>("UpgradeWindowBuildingPageScrollerItem");
    // The device tab takes four entries: the page, its groups, their level cells and the tag bar.
    // They refer to one another through the fields their Reflect methods list.
    eng::TypeRegistry::Register<UpgradeWindowDevicePage>("UpgradeWindowDevicePage");
    eng::TypeRegistry::Register<UpgradeWindowDevicePageScrollerItem>("UpgradeWindowDevicePageScrollerItem");
    eng::TypeRegistry::Register<UpgradeWindowDevicePageScrollerItemSubItem>("UpgradeWindowDevicePageScrollerItemSubItem");
    eng::TypeRegistry::Register<UpgradeWindowItemButton>("UpgradeWindowItemButton");
    eng::TypeRegistry::Register<BuildingDetailWindow>("BuildingDetailWindow");
    // The parts of a window are registered one by one beside it; registering the window's type
    // alone doesn't name them.
    eng::TypeRegistry::Register<BuildingDetailWindowDisplayPropertyItem>("BuildingDetailWindowDisplayPropertyItem");
    eng::TypeRegistry::Register<BuildingDetailWindowCanUpgradePropertyItem>(
        "BuildingDetailWindowCanUpgradePropertyItem");
    eng::TypeRegistry::Register<DeviceDetailWindow>("DeviceDetailWindow");
    eng::TypeRegistry::Register<DeviceDetailWindowItem>("DeviceDetailWindowItem");
    eng::TypeRegistry::Register<BottomButtonBar>("BottomButtonBar");
    eng::TypeRegistry::Register<ConvenientUpgradeDialog>("ConvenientUpgradeDialog");
    eng::TypeRegistry::Register<ConvenientUpgradeItem>("ConvenientUpgradeItem");
    eng::TypeRegistry::Register<QuickUpdateCanvas>("QuickUpdateCanvas");
    eng::TypeRegistry::Register<QuickUpdateCanvasBottomImage>("QuickUpdateCanvasBottomImage");
    eng::TypeRegistry::Register<QuickUpdateCanvasPropertyUpgradeButton>("QuickUpdateCanvasPropertyUpgradeButton");
    eng::TypeRegistry::Register<QuickUpdateCanvasBuildingGameObject>("QuickUpdateCanvasBuildingGameObject");
    eng::TypeRegistry::Register<EvaluationSystemWindow>("EvaluationSystemWindow");
    eng::TypeRegistry::Register<EvaluationSystemCondition>("EvaluationSystemCondition");
    eng::TypeRegistry::Register<EvaluationSystemAward>("EvaluationSystemAward");
    eng::TypeRegistry::Register<EvaluationSystemCanNotUpgradeMask>("EvaluationSystemCanNotUpgradeMask");
    eng::TypeRegistry::Register<EvaluationSystemMaxLevelWindow>("EvaluationSystemMaxLevelWindow");
    // Comes after the last registration, so the types above are known by the time the go-tos are
    // in place.
    UpgradeOpeners::InstallGoTos();
}

}  // namespace game
