#include "game/ui/upgrade/UpgradeWindowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowBuildingPage.h"

namespace game {

void RegisterUpgradeWindowTypes() {
    eng::TypeRegistry::Register<UpgradeWindow>("UpgradeWindow");
    eng::TypeRegistry::Register<UpgradeWindowAreaPage>("UpgradeWindowAreaPage");
    eng::TypeRegistry::Register<UpgradeWindowAreaPageScrollerItem>("UpgradeWindowAreaPageScrollerItem");
    eng::TypeRegistry::Register<UpgradeWindowBuildingPage>("UpgradeWindowBuildingPage");
    eng::TypeRegistry::Register<UpgradeWindowBuildingPageScrollerItem>("UpgradeWindowBuildingPageScrollerItem");
    eng::TypeRegistry::Register<UpgradeWindowDevicePage>("UpgradeWindowDevicePage");
    eng::TypeRegistry::Register<UpgradeWindowDevicePageScrollerItem>("UpgradeWindowDevicePageScrollerItem");
    eng::TypeRegistry::Register<UpgradeWindowDevicePageScrollerItemSubItem>("UpgradeWindowDevicePageScrollerItemSubItem");
    eng::TypeRegistry::Register<UpgradeWindowItemButton>("UpgradeWindowItemButton");
    eng::TypeRegistry::Register<BuildingDetailWindow>("BuildingDetailWindow");
    eng::TypeRegistry::Register<BuildingDetailWindowDisplayPropertyItem>("BuildingDetailWindowDisplayPropertyItem");
    eng::TypeRegistry::Register<BuildingDetailWindowCanUpgradePropertyItem>(
        "BuildingDetailWindowCanUpgradePropertyItem");
    eng::TypeRegistry::Register<DeviceDetailWindow>("DeviceDetailWindow");
    eng::TypeRegistry::Register<DeviceDetailWindowItem>("DeviceDetailWindowItem");
    UpgradeOpeners::InstallGoTos();
}

}  // namespace game
