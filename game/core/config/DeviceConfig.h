#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/config/UpdateDeviceDesc.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One level of one device: its conditions, property values, detail rows, price and looks.
class DeviceConfig {
public:
    int id = 0;
    parkObjIdEnum deviceId = parkObjIdEnum::None;
    std::string name;
    int level = 0;
    std::vector<std::string> unlockCondition;
    std::vector<std::string> baseProperty;
    std::vector<std::string> upgradeDesc;
    std::vector<BigNumItemData> upgradeSpend;
    int getExp = 0;
    std::string desc;
    std::string img;
    std::vector<std::string> imgInScene;
    int tipsGuestWordConfigId = 0;
    std::string typeName;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("deviceId", deviceId);
        v("name", name);
        v("level", level);
        v("unlockCondition", unlockCondition);
        v("baseProperty", baseProperty);
        v("upgradeDesc", upgradeDesc);
        v("upgradeSpend", upgradeSpend);
        v("getExp", getExp);
        v("desc", desc);
        v("img", img);
        v("imgInScene", imgInScene);
        v("tipsGuestWordConfigId", tipsGuestWordConfigId);
        v("typeName", typeName);
    }

    // Unlocked from the start: any condition is "-1".
    bool IsDefaultUnlock() const;
    std::optional<std::string> GetConditionValueStr(int conditionId) const;
    // The experience condition's value; zero without one.
    BigNumber GetUnlockExp() const;
    // The coin price (the first spend entry); null when the level costs nothing.
    const BigNumItemData* GetUnlockCoinItemData() const;
    BigNumber GetUnlockCoin() const;
    // The value text of the property at this level; nothing, with an error log, when the level lacks it.
    std::optional<std::string> GetPropertyValueStrById(PropertyIdEnum propertyId) const;
    // The properties this level carries, in order.
    std::vector<PropertyIdEnum> GetAllPropertyType() const;
    // The detail-window rows; nothing, with an error log, when the level has none.
    std::optional<std::vector<UpdateDeviceDesc>> GetUpgradeDesc() const;
    // The scene sprites; while locked every name ends in "0".
    std::vector<std::string> GetImgNameInScene(bool isUnlock) const;

private:
    // The property id of an entry "id,value"; nothing for "-1" or an unreadable id.
    static std::optional<int> PropertyIdOf(const std::vector<std::string>& parts);
    static std::optional<UpdateDeviceDesc> MakeUpdateDeviceDesc(const std::string& entry);
};

}  // namespace game
