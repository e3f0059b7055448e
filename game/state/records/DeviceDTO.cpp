/*
 * Binds a device view to its row of the device table on construction and answers property
 * questions from that row. The typed reads all run through ReadProperty, which takes the text from
 * GetPropertyStrById and hands it to the parser of the chosen overload.
 */
#include "game/state/records/DeviceDTO.h"

#include "game/core/config/ConfigText.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

// The unlock flag is taken from the caller as it stands. Without a row the device id stays None
// and the level 0, and nothing is logged here.
DeviceDTO::DeviceDTO(int id_, bool isUnlock_) : id(id_), isUnlock(isUnlock_) {
    deviceConfig = DeviceConfigMgr::Instance().GetConfigByDeviceUniqueId(id);
    if (!deviceConfig) return;
    deviceIdEnum = deviceConfig->deviceId;
    level = deviceConfig->level;
}

BigNumItemData DeviceDTO::GetUpgradeSpend() const {
    if (deviceConfig && !deviceConfig->upgradeSpend.empty()) return deviceConfig->upgradeSpend.front();
    LogUtil::LogErr("device row without upgrade spend, id: " + std::to_string(id));
    return {};
}

std::optional<std::string> DeviceDTO::GetPropertyStrById(PropertyIdEnum devicePropertyId) const {
    if (!deviceConfig) return std::nullopt;
    return deviceConfig->GetPropertyValueStrById(devicePropertyId);
}

// The list is copied but the rows are not: the pointers are the same ones the config manager's
// group holds.
std::vector<const DeviceConfig*> DeviceDTO::GetGroupConfig() const {
    const auto* group = DeviceConfigMgr::Instance().GetDeviceGroupByDeviceId(deviceIdEnum);
    return group ? *group : std::vector<const DeviceConfig*>{};
}

// Absent text gives the default quietly; text that is present but fails to parse is logged first.
template <class T, class Parse>
T DeviceDTO::ReadProperty(PropertyIdEnum propertyId, T defaultValue, Parse parse) const {
    std::optional<std::string> text = GetPropertyStrById(propertyId);
    if (!text) return defaultValue;
    std::optional<T> value = parse(*text);
    if (value) return *value;
    LogUtil::LogErr("device property text unreadable, id: " + std::to_string(id) +
                    ", property: " + std::to_string(static_cast<int>(propertyId)) + ", text: " + *text);
    return defaultValue;
}

// The default's type picks the overload, so write 1.0f for a float: a plain 1.0 converts equally
// well to float and int and does not compile.
float DeviceDTO::TryGetPropertyValue(PropertyIdEnum propertyId, float defaultValue) const {
    return ReadProperty(propertyId, defaultValue, [](const std::string& text) -> std::optional<float> {
        auto value = ConfigText::ParseDouble(text);
        return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
    });
}

BigNumber DeviceDTO::TryGetPropertyValue(PropertyIdEnum propertyId, BigNumber defaultValue) const {
    // This parser yields a value for any text, so the default is used only when the text is
    // absent.
    return ReadProperty(propertyId, defaultValue,
                        [](const std::string& text) { return std::optional<BigNumber>(BigNumber(std::string_view(text))); });
}

int DeviceDTO::TryGetPropertyValue(PropertyIdEnum propertyId, int defaultValue) const {
    return ReadProperty(propertyId, defaultValue, [](const std::string& text) { return ConfigText::ParseInt(text); });
}

}  // namespace game
