/*
 * Takes the device and its target level from the config row, then answers an upgrade event of that
 * device by reading the level afresh, so the event needs to carry no level.
 */
#include "game/state/handlers/MainTaskCtrlItemDevice.h"

#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

void MainTaskCtrlItemDevice::CommonInit() {
    MainTaskCtrlItemBase::CommonInit();
    if (!mainTaskConfig) return;
    deviceId = static_cast<parkObjIdEnum>(Truncated(mainTaskConfig->value1));
    targetLevel = Truncated(mainTaskConfig->value2);
}

float MainTaskCtrlItemDevice::GetCurProgressWhenInit() {
    auto& devices = DeviceDataHandler::Instance();
    return devices.IsDeviceUnlock(deviceId) ? static_cast<float>(devices.GetDeviceLevel(deviceId)) : 0;
}

void MainTaskCtrlItemDevice::OnUpgrade(parkObjIdEnum device) {
    if (device == deviceId) SetProgress(GetCurProgressWhenInit());
}

}  // namespace game
