/*
 * Interprets the text cells of one device level. Entries are split and parsed again on each call
 * and nothing is cached, so the results follow the fields as they stand. Conditions give the
 * unlock experience, the first spend entry gives the coin price, and property entries are searched
 * by id. Detail rows also depend on DeviceConfigMgr, whose Init must have loaded the description
 * table, and on LocalizationMgr for the value text.
 */
#include "game/core/config/DeviceConfig.h"

#include <algorithm>

#include "game/core/config/ConfigText.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ParkUnlockCondition.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"

namespace game {

bool DeviceConfig::IsDefaultUnlock() const {
    return std::find(unlockCondition.begin(), unlockCondition.end(), "-1") != unlockCondition.end();
}

std::optional<std::string> DeviceConfig::GetConditionValueStr(int conditionId) const {
    return ConfigText::GetConditionValueStr(unlockCondition, conditionId);
}

BigNumber DeviceConfig::GetUnlockExp() const {
    auto value = GetConditionValueStr(static_cast<int>(ParkUnlockCondition::ExpNum));
    return value ? BigNumber(*value) : BigNumber::ZERO;
}

// The pointer leads into upgradeSpend, so it holds only while that vector and this row stay
// unchanged.
const BigNumItemData* DeviceConfig::GetUnlockCoinItemData() const {
    return upgradeSpend.empty() ? nullptr : &upgradeSpend.front();
}

BigNumber DeviceConfig::GetUnlockCoin() const {
    const BigNumItemData* coin = GetUnlockCoinItemData();
    return coin ? coin->num : BigNumber::ZERO;
}

std::optional<int> DeviceConfig::PropertyIdOf(const std::vector<std::string>& parts) {
    // parts[0] needs no size check because Split returns at least one part. "-1" is a readable
    // number, so it has to be caught before ParseInt.
    if (parts[0] == "-1") return std::nullopt;
    return ConfigText::ParseInt(parts[0]);
}

std::optional<std::string> DeviceConfig::GetPropertyValueStrById(PropertyIdEnum propertyId) const {
    for (const std::string& entry : baseProperty) {
        auto parts = ConfigText::Split(entry);
        // The first match wins: for property id 3 the entry "3,1.5" gives "1.5". Entries without a
        // value part are passed over.
        if (parts.size() >= 2 && PropertyIdOf(parts) == static_cast<int>(propertyId)) return parts[1];
    }
    LogUtil::LogErr("property id == null, id: " + std::to_string(static_cast<int>(propertyId)));
    return std::nullopt;
}

std::vector<PropertyIdEnum> DeviceConfig::GetAllPropertyType() const {
    std::vector<PropertyIdEnum> types;
    // Only the id counts here, so an entry without a value part is listed too, and a repeated id
    // appears twice.
    for (const std::string& entry : baseProperty)
        if (auto id = PropertyIdOf(ConfigText::Split(entry))) types.push_back(static_cast<PropertyIdEnum>(*id));
    return types;
}

std::optional<UpdateDeviceDesc> DeviceConfig::MakeUpdateDeviceDesc(const std::string& entry) {
    auto parts = ConfigText::Split(entry);
    if (parts.size() < 2) return std::nullopt;
    auto descId = ConfigText::ParseInt(parts[0]);
    auto value = ConfigText::ParseDouble(parts[1]);
    // A missing third part means colour 1, while one that is present but unreadable drops the
    // whole row.
    auto color = parts.size() >= 3 ? ConfigText::ParseInt(parts[2]) : std::optional<int>(1);
    if (!descId || !value || !color) return std::nullopt;
    const DeviceUpgradeDescConfig* config = DeviceConfigMgr::Instance().GetDescUpgradeDescConfigById(*descId);
    if (!config) return std::nullopt;
    UpdateDeviceDesc row;
    row.id = config->propertyId;
    row.desc = config->desc;
    // The value text is localised first and filled afterwards, so each language can place the
    // number itself; 1.50 in the table shows as 1.5.
    row.valueDesc =
        StrUtil::ReplacePlaceHolder(LocalizationMgr::GetText(config->valueDesc), ConfigText::ShortestText(*value));
    row.textColor = *color;
    return row;
}

std::optional<std::vector<UpdateDeviceDesc>> DeviceConfig::GetUpgradeDesc() const {
    // Only the first entry decides whether the level counts as having no rows.
    if (upgradeDesc.empty() || upgradeDesc[0].empty()) {
        LogUtil::LogErr("升级数据为空！");
        return std::nullopt;
    }
    std::vector<UpdateDeviceDesc> rows;
    // Entries that cannot be turned into a row are skipped, so the result can be present and still
    // empty.
    for (const std::string& entry : upgradeDesc)
        if (auto row = MakeUpdateDeviceDesc(entry)) rows.push_back(std::move(*row));
    return rows;
}

std::vector<std::string> DeviceConfig::GetImgNameInScene(bool isUnlock) const {
    if (isUnlock) return imgInScene;
    std::vector<std::string> locked = imgInScene;
    // Works on a copy and changes only the last character: "a_3" becomes "a_0". Empty names stay
    // empty, since back() needs a character.
    for (std::string& name : locked)
        if (!name.empty() && name.back() != '0') name.back() = '0';
    return locked;
}

}  // namespace game
