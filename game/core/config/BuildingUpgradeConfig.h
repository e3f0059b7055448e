#pragma once
#include <string>
#include <vector>

#include "game/core/util/PropertyIdEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One level of one building property: its price, requirement, experience and value.
class BuildingUpgradeConfig {
public:
    int id = 0;
    PropertyIdEnum type = PropertyIdEnum::None;
    std::string name;
    int level = 0;
    std::vector<BigNumItemData> spend;
    std::string upgradeDesc;
    std::string upgradeDescValue;
    int getExp = 0;
    std::string icon;
    int needExp = 0;
    std::string value1;
    int tipsGuestWordConfigId = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("type", type);
        v("name", name);
        v("level", level);
        v("spend", spend);
        v("upgradeDesc", upgradeDesc);
        v("upgradeDescValue", upgradeDescValue);
        v("getExp", getExp);
        v("icon", icon);
        v("needExp", needExp);
        v("value1", value1);
        v("tipsGuestWordConfigId", tipsGuestWordConfigId);
    }

    bool IsMaxLevel() const;
    // The coin price (the first spend entry); null when the level costs nothing.
    const BigNumItemData* GetUnlockCoinItemData() const;
};

}  // namespace game
