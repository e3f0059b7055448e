#pragma once
#include <string>
#include <vector>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/records/CommonIdPair.h"

namespace game {

// One building: its unlock conditions, base values and upgradable properties.
class BuildingConfig {
public:
    parkObjIdEnum buildingId = parkObjIdEnum::None;
    std::string name;
    std::vector<std::string> unlockCondition;
    std::vector<CommonIdPair<std::string>> baseProperty;
    std::vector<PropertyIdEnum> displayProperty;
    std::vector<PropertyIdEnum> canUpgradeProperty;
    std::string desc;
    std::string img;
    int tipsWordConfigId = 0;

    template <class V>
    void Reflect(V& v) {
        v("buildingId", buildingId);
        v("name", name);
        v("unlockCondition", unlockCondition);
        v("baseProperty", baseProperty);
        v("displayProperty", displayProperty);
        v("canUpgradeProperty", canUpgradeProperty);
        v("desc", desc);
        v("img", img);
        v("tipsWordConfigId", tipsWordConfigId);
    }

    // Present from the start: exactly the one condition "-1".
    bool IsDefaultUnlock() const;
    // The base value text of the property, "0" when the building has none.
    std::string GetBasePropertyValueStr(PropertyIdEnum propertyId) const;
    // The price of that level of the property; null when the level has no row.
    const std::vector<BigNumItemData>* GetUpgradePropertySpend(PropertyIdEnum propertyId, int level) const;
};

}  // namespace game
