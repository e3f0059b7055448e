#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/DeviceConfig.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// The view of one device row (one device at one level) that every device of the scene holds.
class DeviceDTO {
public:
    // Null when the table has no row of that id.
    const DeviceConfig* deviceConfig = nullptr;
    // The row's unique id.
    int id = 0;
    parkObjIdEnum deviceIdEnum = parkObjIdEnum::None;
    int level = 0;
    bool isUnlock = false;

    DeviceDTO(int id, bool isUnlock);

    // The first item of the row's price; an empty item, with an error log, when the row has none.
    BigNumItemData GetUpgradeSpend() const;
    std::optional<std::string> GetPropertyStrById(PropertyIdEnum devicePropertyId) const;
    // Every row of the same device, one per level.
    std::vector<const DeviceConfig*> GetGroupConfig() const;
    // The property's text read as the default's type, with a point as decimal separator; the default when the
    // row has no text for it. A float or int text that does not read gives the default with an error log; an
    // amount text reads as amounts do (an unreadable one is zero, logged).
    float TryGetPropertyValue(PropertyIdEnum propertyId, float defaultValue) const;
    BigNumber TryGetPropertyValue(PropertyIdEnum propertyId, BigNumber defaultValue) const;
    int TryGetPropertyValue(PropertyIdEnum propertyId, int defaultValue) const;

private:
    template <class T, class Parse>
    T ReadProperty(PropertyIdEnum propertyId, T defaultValue, Parse parse) const;
};

}  // namespace game
