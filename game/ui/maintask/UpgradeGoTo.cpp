/*
 * Passes requests to open an upgrade window on to functions installed from elsewhere, so the
 * callers need not know the windows themselves. A request whose opener is not installed only logs
 * a warning.
 */
#include "game/ui/maintask/UpgradeGoTo.h"

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
UpgradeGoTo::Openers& Current() {
    static UpgradeGoTo::Openers openers;
    return openers;
}

void Missing(const char* what) {
    LogUtil::LogWarn(std::string("go-to: no ") + what + " to open");
}

}  // namespace

void UpgradeGoTo::Install(Openers openers) {
    // Replaces the whole set: an opener left empty in the new one is gone, even if it was
    // installed before.
    Current() = std::move(openers);
}

void UpgradeGoTo::DeviceDetail(const DeviceConfig& device, float fingerSeconds) {
    // Each opener is checked on its own, because calling an empty std::function throws.
    if (Current().deviceDetail)
        Current().deviceDetail(device, fingerSeconds);
    else
        Missing("device detail window");
}

void UpgradeGoTo::BuildingDetail(const BuildingConfig& building, PropertyIdEnum property) {
    if (Current().buildingDetail)
        Current().buildingDetail(building, property);
    else
        Missing("building detail window");
}

void UpgradeGoTo::ZonePage(parkObjIdEnum zoneId) {
    if (Current().zonePage)
        Current().zonePage(zoneId);
    else
        Missing("upgrade window");
}

}  // namespace game
