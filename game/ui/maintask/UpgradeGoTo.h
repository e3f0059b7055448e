#pragma once
#include <functional>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class BuildingConfig;
class DeviceConfig;

// How a go-to opens the upgrade windows and points at the button to press: a device's detail window (finger on
// its upgrade button), a building's detail window scrolled to a property (finger on its row), the upgrade window's
// zone page (finger on the zone's unlock button). The upgrade windows install these; until then a go-to opens
// nothing.
class UpgradeGoTo {
public:
    struct Openers {
        // `fingerSeconds` 0 keeps the finger until its button is tapped.
        std::function<void(const DeviceConfig& device, float fingerSeconds)> deviceDetail;
        std::function<void(const BuildingConfig& building, PropertyIdEnum property)> buildingDetail;
        std::function<void(parkObjIdEnum zoneId)> zonePage;
    };

    static void Install(Openers openers);
    static void DeviceDetail(const DeviceConfig& device, float fingerSeconds);
    static void BuildingDetail(const BuildingConfig& building, PropertyIdEnum property);
    static void ZonePage(parkObjIdEnum zoneId);
};

}  // namespace game
